/*
 * Maps each TableId to its table in the document, the variant's check code for it, the columns an
 * edit may write, and its page in the configuration tree. The pages sit in kPageList in the enum's
 * order, checked at compile time, so pageOf can index the list by the enum's value. pagePath and
 * rowName build the names the tree and reports use from a page. Each switch throws
 * std::logic_error for a value that is none of the enumerators.
 */
#include "core/document/TableId.h"

namespace dorva {
namespace {

// Area names exactly as the configuration tree shows them; several pages share an area, so each is
// written once here.
constexpr std::string_view kSignalling = "Señalización", kPower = "Salidas Potencia", kDigital = "Ent/Sal Digitales",
                           kAnalog = "Ent/Sal Analógicas", kRemote = "Ent/Sal Remotas",
                           kEvents = "Administración de eventos", kSupervision = "Supervisión";

// Keeps the table beside its page only so the order check below can compare the two.
struct Page {
    TableId table;
    TablePage page;
};

// Pages that give no equation column keep -1, and those with no prefix keep an empty one. Both
// manoeuvre lists have the same area and section and differ only by "Apertura." or "Cierre.".
// Users has an empty section, so its path is the area alone. If an entry is left out, the last
// slot gets a default Page whose table is Leds, and the check below rejects it.
constexpr std::array<Page, kAllTables.size()> kPageList{{
    {TableId::Leds, {kSignalling, "Leds", col::led::text}},
    {TableId::Annunciator, {kSignalling, "Anunciador"}},
    {TableId::Mimic, {kSignalling, "Mimico", col::mimic::text}},
    {TableId::Measurement, {kSignalling, "Medicion"}},
    {TableId::Warnings, {kEvents, "Advertencias", col::warning::text}},
    {TableId::Messages, {kEvents, "Mensajes", col::message::text}},
    {TableId::Records, {kEvents, "Registros", col::record::text}},
    {TableId::OpeningManoeuvres, {kSupervision, "Maniobras", col::manoeuvre::text, "Apertura."}},
    {TableId::ClosingManoeuvres, {kSupervision, "Maniobras", col::manoeuvre::text, "Cierre."}},
    {TableId::CoilInputs, {kSupervision, "Bobina"}},
    {TableId::Users, {"Control de acceso", ""}},
    {TableId::RemoteInputTypes, {kRemote, "Entradas"}},
    {TableId::RemoteOutputTypes, {kRemote, "Salidas"}},
    {TableId::PowerOutputs, {kPower, "Ecuaciones y Mandos", col::powerOutput::text}},
    {TableId::Monostables, {kPower, "Monoestable"}},
    {TableId::WearBoard, {kPower, "Memoria y Captura"}},
    {TableId::DigitalInputs, {kDigital, "Entradas"}},
    {TableId::DigitalOutputs, {kDigital, "Salidas", col::digitalOutput::text}},
    {TableId::AnalogInputs, {kAnalog, "Entradas"}},
    {TableId::AnalogOutputs, {kAnalog, "Salidas"}},
}};
// Runs at compile time. pageOf depends on it, because it reads a page by the enum's value and not
// by searching.
static_assert(
    [] {
        for (std::size_t i = 0; i < kPageList.size(); ++i)
            if (kPageList[i].table != kAllTables[i]) return false;
        return true;
    }(),
    "the pages follow the order of TableId");

} // namespace

Table& tableOf(ConfigDocument& doc, TableId id) {
    switch (id) {
    case TableId::Leds:
        return doc.leds;
    case TableId::Annunciator:
        return doc.annunciator;
    case TableId::Mimic:
        return doc.mimic;
    case TableId::Measurement:
        return doc.measurement;
    case TableId::Warnings:
        return doc.warnings;
    case TableId::Messages:
        return doc.messages;
    case TableId::Records:
        return doc.records;
    // The opening and closing manoeuvre lists are not top-level tables. Each is the equations
    // table inside the document's opening or closing part.
    case TableId::OpeningManoeuvres:
        return doc.opening.equations;
    case TableId::ClosingManoeuvres:
        return doc.closing.equations;
    case TableId::CoilInputs:
        return doc.coilInputs;
    case TableId::Users:
        return doc.users;
    case TableId::RemoteInputTypes:
        return doc.remoteInputTypes;
    case TableId::RemoteOutputTypes:
        return doc.remoteOutputTypes;
    case TableId::PowerOutputs:
        return doc.powerOutputs;
    case TableId::Monostables:
        return doc.monostables;
    case TableId::WearBoard:
        return doc.wearBoard;
    case TableId::DigitalInputs:
        return doc.digitalInputs;
    case TableId::DigitalOutputs:
        return doc.digitalOutputs;
    case TableId::AnalogInputs:
        return doc.analogInputs;
    case TableId::AnalogOutputs:
        return doc.analogOutputs;
    }
    // Reached only by a value cast from an int that names no enumerator.
    throw std::logic_error("unknown table");
}

// Reuses the non-const overload, which only selects a member. The result is returned as const
// again.
const Table& tableOf(const ConfigDocument& doc, TableId id) { return tableOf(const_cast<ConfigDocument&>(doc), id); }

int checkCodeOf(const Variant& variant, TableId id) {
    const TableCodes& c = variant.tableCodes;
    switch (id) {
    case TableId::Leds:
        return c.leds;
    case TableId::Annunciator:
        return c.annunciator;
    case TableId::Mimic:
        return c.mimic;
    case TableId::Measurement:
        return c.measurement;
    case TableId::Warnings:
        return c.warnings;
    case TableId::Messages:
        return c.messages;
    case TableId::Records:
        return c.records;
    // Both manoeuvre lists share one check code, so an edit of either runs the same check.
    case TableId::OpeningManoeuvres:
    case TableId::ClosingManoeuvres:
        return c.manoeuvres;
    case TableId::CoilInputs:
        return c.coil;
    case TableId::Users:
        return c.userPasswords;
    case TableId::RemoteInputTypes:
        return c.remoteInputTypes;
    case TableId::RemoteOutputTypes:
        return c.remoteOutputTypes;
    case TableId::PowerOutputs:
        return c.powerOutputs;
    case TableId::Monostables:
        return c.monostables;
    case TableId::WearBoard:
        return c.wearBoard;
    case TableId::DigitalInputs:
        return c.digitalInputs;
    case TableId::DigitalOutputs:
        return c.digitalOutputs;
    case TableId::AnalogInputs:
        return c.analogInputs;
    case TableId::AnalogOutputs:
        return c.analogOutputs;
    }
    throw std::logic_error("unknown table");
}

// The arrays are static, so the spans returned still point at live storage after the call.
// Check-state columns are never listed; only the checker writes them.
std::span<const int> editableColumns(TableId id) {
    static constexpr int led[]{col::led::text, col::led::mode, col::led::code};
    static constexpr int annunciator[]{col::annunciator::text, col::annunciator::code};
    static constexpr int mimic[]{col::mimic::text, col::mimic::code};
    static constexpr int measurement[]{col::measurement::text, col::measurement::maximum, col::measurement::code};
    // Shared by Warnings and Messages: text, display and code have the same numbers (0, 1, 2) in
    // both of their enums.
    static constexpr int signal[]{col::warning::text, col::warning::display, col::warning::code};
    // Every record column before state, seven in all. The three state columns after them are left
    // to the checker.
    static constexpr int record[]{col::record::text,     col::record::commandText, col::record::display,
                                  col::record::edgeText, col::record::code,        col::record::commandCode,
                                  col::record::edgeIndex};
    static constexpr int manoeuvre[]{col::manoeuvre::text, col::manoeuvre::code};
    static constexpr int coil[]{col::coil::text, col::coil::code};
    static constexpr int user[]{col::user::password};
    static constexpr int remoteInput[]{col::remoteInput::type, col::remoteInput::origin, col::remoteInput::location,
                                       col::remoteInput::file};
    static constexpr int remoteOutput[]{col::remoteOutput::type};
    static constexpr int powerOutput[]{col::powerOutput::text, col::powerOutput::commandText, col::powerOutput::code,
                                       col::powerOutput::commandCode};
    static constexpr int monostable[]{col::monostable::time};
    static constexpr int wearBoard[]{col::wearBoard::letter};
    static constexpr int digitalInput[]{col::digitalInput::filterTime, col::digitalInput::description};
    static constexpr int digitalOutput[]{col::digitalOutput::text, col::digitalOutput::defaultValue,
                                         col::digitalOutput::code};
    static constexpr int analogInput[]{col::analogInput::alias};
    static constexpr int analogOutput[]{col::analogOutput::text};
    switch (id) {
    case TableId::Leds:
        return led;
    case TableId::Annunciator:
        return annunciator;
    case TableId::Mimic:
        return mimic;
    case TableId::Measurement:
        return measurement;
    case TableId::Warnings:
    case TableId::Messages:
        return signal;
    case TableId::Records:
        return record;
    case TableId::OpeningManoeuvres:
    case TableId::ClosingManoeuvres:
        return manoeuvre;
    case TableId::CoilInputs:
        return coil;
    case TableId::Users:
        return user;
    case TableId::RemoteInputTypes:
        return remoteInput;
    case TableId::RemoteOutputTypes:
        return remoteOutput;
    case TableId::PowerOutputs:
        return powerOutput;
    case TableId::Monostables:
        return monostable;
    case TableId::WearBoard:
        return wearBoard;
    case TableId::DigitalInputs:
        return digitalInput;
    case TableId::DigitalOutputs:
        return digitalOutput;
    case TableId::AnalogInputs:
        return analogInput;
    case TableId::AnalogOutputs:
        return analogOutput;
    }
    throw std::logic_error("unknown table");
}

// .at throws std::out_of_range for a value beyond the list, unlike the switches, which throw
// logic_error.
const TablePage& pageOf(TableId id) { return kPageList.at(static_cast<std::size_t>(id)).page; }

// Leds gives Señalización, a backslash, then Leds. Users, whose section is empty, gives "Control
// de acceso" with no separator.
std::string pagePath(TableId id) {
    const TablePage& page = pageOf(id);
    std::string path(page.area);
    if (!page.section.empty()) path.append("\\").append(page.section);
    return path;
}

// ClosingManoeuvres with key "Hblt" gives "Cierre.Hblt". A table with no prefix returns the key
// unchanged, so "L03" stays "L03".
std::string rowName(TableId id, const std::string& key) { return std::string(pageOf(id).rowPrefix) + key; }

} // namespace dorva
