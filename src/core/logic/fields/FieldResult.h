#pragma once
// What a field's rule decides when the user leaves the field: the text the field shows afterwards,
// whether the value is taken (otherwise the focus goes back to the field) and what to tell the user.

#include "core/common/Message.h"

#include <optional>
#include <string>

namespace dorva {

struct FieldResult {
    std::string text;               // the field's text after the rule ran
    bool accepted = true;           // false: the field keeps the focus
    std::optional<Message> message; // shown as a modal box before the focus moves
    int selectFrom = -1;            // character to select in the field, -1 for none
    // An emptied field that took a filled-in text: the focus moves on, yet the value is not one the
    // user gave, so nothing that follows an accepted value (a partner's range label) happens.
    bool filledIn = false;

    bool operator==(const FieldResult&) const = default;
};

// Refusals and notices of the parameter fields share this title and icon.
inline Message fieldWarning(std::string text) {
    return Message{std::move(text), kTitleWarning, MessageIcon::Error, MessageButtons::Ok};
}

} // namespace dorva
