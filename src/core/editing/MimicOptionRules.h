#pragma once
// The mimic's two option check-lists act as pairs of radio buttons, and they decide which mimic
// equations may be written: switching an option off empties the equations that depend on it,
// after a question.

#include "core/common/Message.h"
#include "core/editing/DocumentEdit.h"

#include <optional>

namespace dorva {

enum class MimicList { Earthing, Diagram }; // items "NO", "SI" / "Mimico 1", "Mimico 2"

struct MimicOptionClick {
    // Asked first; No leaves everything as it was.
    std::optional<Message> question;
    // Nothing when the clicked item already was the only one checked.
    std::optional<DocumentEdit> edit;
};

MimicOptionClick clickMimicOption(const ConfigDocument& doc, MimicList list, int item);

// Why the mimic row at `position` cannot be edited with the options as they are, if it cannot.
std::optional<Message> mimicRowRefusal(const ConfigDocument& doc, int position);

} // namespace dorva
