#pragma once
// Names for the document's values outside the tables, each read and written as text (flags as
// "0"/"1", numbers in decimal), so that one kind of edit step holds any of them.

#include "core/document/ConfigDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace dorva {

enum class ValueId {
    MimicTitle,
    MimicWarningTime,
    MimicEarthingNo, // marks of the check-list items
    MimicEarthingSi,
    MimicDiagram1,
    MimicDiagram2,
    NominalCurrent,
    IfIxLower,
    IfIxUpper,
    Location,
    SupervisionN,
    SupervisionNcc,
    SupervisionIn,
    SupervisionIcc,
    SupervisionTaMax,
    SupervisionTcMax,
    SupervisionUmbDiscInf,
    SupervisionUmbDiscSup,
    SupervisionTmDisc,
    SupervisionAlias,
    // The manoeuvre values take the side in `index`: 0 opening, 1 closing.
    ManoeuvreTimeLimit,
    ManoeuvreCarriageCheck,
    ManoeuvreStartEdge,
    ManoeuvreContactText,
    ManoeuvreContactCode,
    ManoeuvreContactState, // set by the checker
    ManoeuvreContactEdge,
    CoilFilterTime,
    DisplayContrast,
    DisplayLight,
    DisplayButtonRepeat,
    DisplayMenuTime,
    DisplayDefaultMenu,
    UserPermissions, // user in `index`
    // The save options: the unit serial number to verify and the scrambled transmission password.
    RemoteAccessSerialNumber,
    RemoteAccessPassword,
    // Remote store entries: kind (RemoteKind) in `index`, then group and variable.
    RemoteInputAlias,
    RemoteInputAliasState,
    RemoteOutputAssociation,
    RemoteOutputAssociationState,
    // Input code of an analog output in the slot store: slot in `index`, output in `variable`.
    AnalogOutputInputCode,
};

struct ValueRef {
    ValueId id;
    int index = 0;
    int group = 0;
    int variable = 0;
    bool operator==(const ValueRef&) const = default;
};

// An unknown value or an index out of range is a fault of the caller (std::logic_error).
std::string valueText(const ConfigDocument& doc, const ValueRef& value);
// A flag or number given a text that is not one is a fault of the caller too.
void setValueText(ConfigDocument& doc, const ValueRef& value, std::string_view text);

// Throws as setValueText would, writing nothing.
void requireValueText(const ConfigDocument& doc, const ValueRef& value, std::string_view text);

// The labels showing a value's allowed range follow it.
void rebuildLabelsOf(ConfigDocument& doc, const ValueRef& value);

// Every value of the document, remote store entries included.
std::vector<ValueRef> allValues(const ConfigDocument& doc);

} // namespace dorva
