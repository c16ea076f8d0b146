/*
 * Maps each ValueRef to the one field of the ConfigDocument it names, as a pointer to a text, a
 * number or a flag, and reads or writes that field as text. targetOf holds the single switch that
 * the other functions go through: valueText formats the field, and setValueText and
 * requireValueText parse through putValueText. A bad id, side, kind, group or index therefore
 * throws std::logic_error during the lookup, before any text is parsed or anything is written.
 * rebuildLabelsOf refreshes the range labels after a write, and allValues lists every ref that the
 * document currently holds, in a fixed order.
 */
#include "core/editing/DocumentValue.h"

#include <charconv>
#include <stdexcept>
#include <variant>

namespace dorva {
namespace {

// Marked noreturn so that functions ending in a call to it compile without a final return.
[[noreturn]] void fault(const char* what) { throw std::logic_error(what); }

// Side 0 is the opening and side 1 the closing; any other side throws rather than falling back to
// either one.
ManoeuvreOptions& manoeuvre(ConfigDocument& doc, int side) {
    if (side == 0) return doc.opening;
    if (side == 1) return doc.closing;
    fault("no such manoeuvre");
}

// The kind is checked against 0..2 and the group against the variant's remoteGroups. The variable
// is bounds-checked only by at(), whose std::out_of_range is itself a std::logic_error. `input`
// chooses between the alias list and the output association list.
RemoteEntry& remoteEntry(ConfigDocument& doc, const ValueRef& v, bool input) {
    if (v.index < 0 || v.index > 2) fault("no such remote kind");
    // The cast comes only after the range check, so no RemoteKind outside the enum is ever formed.
    const auto kind = static_cast<RemoteKind>(v.index);
    if (v.group < 0 || v.group >= doc.variant().remoteGroups) fault("no such remote group");
    auto& entries = input ? doc.remoteInputAliases(kind, v.group) : doc.remoteOutputAssociations(kind, v.group);
    return entries.at(static_cast<std::size_t>(v.variable));
}

// Where a value lives in the document: a text, a number or a flag. Every ValueId has its case, so
// the compiler names one that is added without a place.
using ValueTarget = std::variant<std::string*, int*, bool*>;

// The returned pointer aims into `d` and stays valid only while that field lives. The switch has
// no default, so a missing case draws a compiler warning; the fault after it is reached only by a
// value outside the enum.
ValueTarget targetOf(ConfigDocument& d, const ValueRef& v) {
    switch (v.id) {
    case ValueId::MimicTitle:
        return &d.mimicOptions.title;
    case ValueId::MimicWarningTime:
        return &d.mimicOptions.warningTime;
    case ValueId::NominalCurrent:
        return &d.analogOptions.nominalCurrent;
    case ValueId::IfIxLower:
        return &d.analogOptions.ifIxLower;
    case ValueId::IfIxUpper:
        return &d.analogOptions.ifIxUpper;
    case ValueId::Location:
        return &d.location;
    case ValueId::SupervisionN:
        return &d.supervision.n;
    case ValueId::SupervisionNcc:
        return &d.supervision.ncc;
    case ValueId::SupervisionIn:
        return &d.supervision.in;
    case ValueId::SupervisionIcc:
        return &d.supervision.icc;
    case ValueId::SupervisionTaMax:
        return &d.supervision.taMax;
    case ValueId::SupervisionTcMax:
        return &d.supervision.tcMax;
    case ValueId::SupervisionUmbDiscInf:
        return &d.supervision.umbDiscInf;
    case ValueId::SupervisionUmbDiscSup:
        return &d.supervision.umbDiscSup;
    case ValueId::SupervisionTmDisc:
        return &d.supervision.tmDisc;
    case ValueId::SupervisionAlias:
        return &d.supervision.alias;
    case ValueId::ManoeuvreTimeLimit:
        return &manoeuvre(d, v.index).timeLimit;
    case ValueId::ManoeuvreContactText:
        return &manoeuvre(d, v.index).contactText;
    case ValueId::ManoeuvreContactCode:
        return &manoeuvre(d, v.index).contactCode;
    case ValueId::ManoeuvreContactState:
        return &manoeuvre(d, v.index).contactState;
    case ValueId::CoilFilterTime:
        return &d.coilFilterTime;
    case ValueId::DisplayLight:
        return &d.display.light;
    case ValueId::DisplayButtonRepeat:
        return &d.display.buttonRepeat;
    case ValueId::DisplayMenuTime:
        return &d.display.menuTime;
    case ValueId::RemoteAccessSerialNumber:
        return &d.remoteAccess.serialNumber;
    case ValueId::RemoteAccessPassword:
        return &d.remoteAccess.password;
    case ValueId::RemoteInputAlias:
        return &remoteEntry(d, v, true).value;
    case ValueId::RemoteInputAliasState:
        return &remoteEntry(d, v, true).state;
    case ValueId::RemoteOutputAssociation:
        return &remoteEntry(d, v, false).value;
    case ValueId::RemoteOutputAssociationState:
        return &remoteEntry(d, v, false).state;
    case ValueId::AnalogOutputInputCode:
        // Uses the slot in `index` and the output in `variable`, both checked by at(); `group` is
        // not read.
        return &d.stores.kna.at(static_cast<std::size_t>(v.index)).inputCodes.at(static_cast<std::size_t>(v.variable));
    case ValueId::ManoeuvreCarriageCheck:
        return &manoeuvre(d, v.index).carriageCheck;
    case ValueId::ManoeuvreStartEdge:
        return &manoeuvre(d, v.index).startEdge;
    case ValueId::ManoeuvreContactEdge:
        return &manoeuvre(d, v.index).contactEdge;
    case ValueId::DisplayContrast:
        return &d.display.contrast;
    case ValueId::DisplayDefaultMenu:
        return &d.display.defaultMenu;
    case ValueId::UserPermissions:
        // The user number is bounds-checked by at() against the current permission list.
        return &d.userPermissions.at(static_cast<std::size_t>(v.index));
    case ValueId::MimicEarthingNo:
        return &d.mimicOptions.earthingNo;
    case ValueId::MimicEarthingSi:
        return &d.mimicOptions.earthingSi;
    case ValueId::MimicDiagram1:
        return &d.mimicOptions.diagram1;
    case ValueId::MimicDiagram2:
        return &d.mimicOptions.diagram2;
    }
    fault("no such value");
}

} // namespace

// The const_cast exists only to share targetOf; AsText reads through the pointer and never writes.
// For example, a number 25 gives "25" and a set flag gives "1".
std::string valueText(const ConfigDocument& doc, const ValueRef& value) {
    struct AsText {
        std::string operator()(const std::string* text) const { return *text; }
        std::string operator()(const int* number) const { return std::to_string(*number); }
        std::string operator()(const bool* flag) const { return *flag ? "1" : "0"; }
    };
    return std::visit(AsText{}, targetOf(const_cast<ConfigDocument&>(doc), value));
}

namespace {

// Finds the value and reads the text for it; writes it only when `write`.
void putValueText(ConfigDocument& doc, const ValueRef& value, std::string_view text, bool write) {
    // The lookup runs first, so an unknown ref throws before the text is even looked at.
    const ValueTarget target = targetOf(doc, value);
    if (auto* const* string = std::get_if<std::string*>(&target)) {
        if (write) **string = text;
    } else if (auto* const* number = std::get_if<int*>(&target)) {
        int parsed = 0;
        // from_chars accepts neither leading blanks nor a plus sign, and the end check refuses
        // trailing characters. So "-3" parses, while " 12", "+5", "12a" and "" fault, as does a
        // number beyond the range of int (result_out_of_range).
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error != std::errc{} || end != text.data() + text.size()) fault("not a number");
        if (write) **number = parsed;
    } else {
        // Only the exact texts "0" and "1" pass; "01" or "true" fault.
        if (text != "0" && text != "1") fault("not a flag");
        if (write) *std::get<bool*>(target) = text == "1";
    }
}

} // namespace

void setValueText(ConfigDocument& doc, const ValueRef& value, std::string_view text) {
    putValueText(doc, value, text, true);
}

void requireValueText(const ConfigDocument& doc, const ValueRef& value, std::string_view text) {
    // With writing off, the const_cast document is never modified; only the lookup and the parse
    // can throw.
    putValueText(const_cast<ConfigDocument&>(doc), value, text, false);
}

// Every id is listed and there is no default, so a new ValueId draws a compiler warning here until
// it is sorted into one group. Both IfIx bounds share one label rebuild, as do the listed
// supervision values.
void rebuildLabelsOf(ConfigDocument& doc, const ValueRef& value) {
    switch (value.id) {
    case ValueId::IfIxLower:
    case ValueId::IfIxUpper:
        doc.rebuildIfIxLabels();
        break;
    case ValueId::SupervisionN:
    case ValueId::SupervisionNcc:
    case ValueId::SupervisionIn:
    case ValueId::SupervisionIcc:
    case ValueId::SupervisionUmbDiscInf:
    case ValueId::SupervisionUmbDiscSup:
        doc.rebuildSupervisionLabels();
        break;
    case ValueId::ManoeuvreTimeLimit:
        doc.rebuildTimeLimitLabels();
        break;
    // Values without a label showing their range.
    case ValueId::MimicTitle:
    case ValueId::MimicWarningTime:
    case ValueId::MimicEarthingNo:
    case ValueId::MimicEarthingSi:
    case ValueId::MimicDiagram1:
    case ValueId::MimicDiagram2:
    case ValueId::NominalCurrent:
    case ValueId::Location:
    case ValueId::SupervisionTaMax:
    case ValueId::SupervisionTcMax:
    case ValueId::SupervisionTmDisc:
    case ValueId::SupervisionAlias:
    case ValueId::ManoeuvreCarriageCheck:
    case ValueId::ManoeuvreStartEdge:
    case ValueId::ManoeuvreContactText:
    case ValueId::ManoeuvreContactCode:
    case ValueId::ManoeuvreContactState:
    case ValueId::ManoeuvreContactEdge:
    case ValueId::CoilFilterTime:
    case ValueId::DisplayContrast:
    case ValueId::DisplayLight:
    case ValueId::DisplayButtonRepeat:
    case ValueId::DisplayMenuTime:
    case ValueId::DisplayDefaultMenu:
    case ValueId::UserPermissions:
    case ValueId::RemoteAccessSerialNumber:
    case ValueId::RemoteAccessPassword:
    case ValueId::RemoteInputAlias:
    case ValueId::RemoteInputAliasState:
    case ValueId::RemoteOutputAssociation:
    case ValueId::RemoteOutputAssociationState:
    case ValueId::AnalogOutputInputCode:
        break;
    }
}

// Order: the 28 plain values, then the manoeuvre values per side, then users, remote entries and
// analog outputs. The remote and user counts follow the document's current sizes, so the list
// changes with the variant and the number of users.
std::vector<ValueRef> allValues(const ConfigDocument& doc) {
    std::vector<ValueRef> values;
    for (ValueId id : {ValueId::MimicTitle,
                       ValueId::MimicWarningTime,
                       ValueId::MimicEarthingNo,
                       ValueId::MimicEarthingSi,
                       ValueId::MimicDiagram1,
                       ValueId::MimicDiagram2,
                       ValueId::NominalCurrent,
                       ValueId::IfIxLower,
                       ValueId::IfIxUpper,
                       ValueId::Location,
                       ValueId::SupervisionN,
                       ValueId::SupervisionNcc,
                       ValueId::SupervisionIn,
                       ValueId::SupervisionIcc,
                       ValueId::SupervisionTaMax,
                       ValueId::SupervisionTcMax,
                       ValueId::SupervisionUmbDiscInf,
                       ValueId::SupervisionUmbDiscSup,
                       ValueId::SupervisionTmDisc,
                       ValueId::SupervisionAlias,
                       ValueId::CoilFilterTime,
                       ValueId::DisplayContrast,
                       ValueId::DisplayLight,
                       ValueId::DisplayButtonRepeat,
                       ValueId::DisplayMenuTime,
                       ValueId::DisplayDefaultMenu,
                       ValueId::RemoteAccessSerialNumber,
                       ValueId::RemoteAccessPassword})
        values.push_back({id});
    // Each side, 0 then 1, gets the same seven ids, giving 14 refs.
    for (int side = 0; side < 2; ++side)
        for (ValueId id : {ValueId::ManoeuvreTimeLimit, ValueId::ManoeuvreCarriageCheck, ValueId::ManoeuvreStartEdge,
                           ValueId::ManoeuvreContactText, ValueId::ManoeuvreContactCode, ValueId::ManoeuvreContactState,
                           ValueId::ManoeuvreContactEdge})
            values.push_back({id, side});
    for (std::size_t user = 0; user < doc.userPermissions.size(); ++user)
        values.push_back({ValueId::UserPermissions, static_cast<int>(user)});
    // Every variable of a kind and group gives four refs that share kind, group and variable. For
    // example, 2 groups and a kind with 16 variables add 2 x 16 x 4 = 128 refs.
    for (int kind = 0; kind < 3; ++kind)
        for (int group = 0; group < doc.variant().remoteGroups; ++group)
            for (int variable = 0; variable < doc.remoteVariables(static_cast<RemoteKind>(kind)); ++variable)
                for (ValueId id : {ValueId::RemoteInputAlias, ValueId::RemoteInputAliasState,
                                   ValueId::RemoteOutputAssociation, ValueId::RemoteOutputAssociationState})
                    values.push_back({id, kind, group, variable});
    // The slot goes in `index` and the output in `variable`, with group 0, giving six refs per
    // slot.
    for (int slot = 0; slot < kAnalogSlots; ++slot)
        for (int output = 0; output < 6; ++output)
            values.push_back({ValueId::AnalogOutputInputCode, slot, 0, output});
    return values;
}

} // namespace dorva
