#pragma once
// The keys of the groups that hold one parameter set, in file order, each with the field it is
// written from and read into: one table per group serves the writer and the reader alike, so the
// two cannot drift apart.

#include "core/document/ConfigDocument.h"

#include <array>
#include <climits>

namespace dorva {

// How a value travels between its field and the file.
enum class KeyForm {
    Plain,   // as held
    Number,  // a number as its field holds it (digits, a decimal mark, an exponent), as held
    Decimal, // the document's decimal separator is a point in the file
    Display, // a fixed-width display text, cut at its width when read
    Integer, // a whole number; read, one outside [min, max] keeps the field and is reported
};

template <typename Set>
struct KeyField {
    const char* key;
    KeyForm form;
    std::string Set::*text = nullptr; // the field of every form but Integer
    int width = 0;                    // of a Display text
    int Set::*number = nullptr;       // the field of an Integer
    long long min = INT_MIN, max = INT_MAX;
};

template <typename Set>
constexpr KeyField<Set> plainKey(const char* key, std::string Set::*field) {
    return {key, KeyForm::Plain, field};
}
template <typename Set>
constexpr KeyField<Set> numberKey(const char* key, std::string Set::*field) {
    return {key, KeyForm::Number, field};
}
template <typename Set>
constexpr KeyField<Set> decimalKey(const char* key, std::string Set::*field) {
    return {key, KeyForm::Decimal, field};
}
template <typename Set>
constexpr KeyField<Set> displayKey(const char* key, std::string Set::*field, int width) {
    return {key, KeyForm::Display, field, width};
}
template <typename Set>
constexpr KeyField<Set> integerKey(const char* key, int Set::*field, long long min, long long max) {
    return {key, KeyForm::Integer, nullptr, 0, field, min, max};
}

namespace keys {
using A = AnalogInputOptions;
using S = SupervisionParameters;
using D = DisplayOptions;
using R = RemoteAccess;
using C = ConfigDocument;

// "[Entradas analogicas]"
inline constexpr KeyField<A> kAnalogInputs[] = {
    numberKey("Inom", &A::nominalCurrent), decimalKey("IfIxInf", &A::ifIxLower), decimalKey("IfIxSup", &A::ifIxUpper)};

// "[Datos Red]"
inline constexpr KeyField<C> kNetwork[] = {displayKey("Location", &C::location, kLocationWidth)};

// "[Parametros Supervision]"
inline constexpr KeyField<S> kSupervision[] = {
    numberKey("N", &S::n),          numberKey("Ncc", &S::ncc),
    decimalKey("In", &S::in),       decimalKey("Icc", &S::icc),
    numberKey("TAmax", &S::taMax),  numberKey("TCmax", &S::tcMax),
    decimalKey("UmbDiscInf", &S::umbDiscInf), decimalKey("UmbDiscSup", &S::umbDiscSup),
    numberKey("TmDisc", &S::tmDisc), displayKey("Alias", &S::alias, kAliasWidth)};

// "[Opciones Bobina]"
inline constexpr KeyField<C> kCoilOptions[] = {numberKey("Tiempo", &C::coilFilterTime)};

// "[Opciones]": the contrast position and the index of the default menu (-1: none selected).
inline constexpr KeyField<D> kOptions[] = {
    integerKey("Contraste", &D::contrast, 0, 100), numberKey("Luz", &D::light),
    numberKey("Pulsadores", &D::buttonRepeat),
    integerKey("MenuDefecto", &D::defaultMenu, -1, static_cast<long long>(kDefaultMenus.size()) - 1),
    numberKey("TiempoMenu", &D::menuTime)};

// "[Acceso Remoto]"
inline constexpr KeyField<R> kRemoteAccess[] = {plainKey("Nro Serie", &R::serialNumber),
                                                displayKey("Clave", &R::password, kKeyWidth)};
// "[Informacion Sistema]", the unit's own group: the keys the file properties show, in their order.
inline constexpr std::array<const char*, 6> kSystemInformation{
    "Fecha", "Hora", "Nro Serie", "Location String", "Versión Software", "Fecha Software"};
} // namespace keys

} // namespace dorva
