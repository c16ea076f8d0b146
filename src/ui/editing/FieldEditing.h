#pragma once
// What a page's editable fields reach the document through: the message boxes of their rules and
// the session's apply, which makes every accepted value one undoable step.

#include "core/editing/DocumentEdit.h"

#include <functional>

namespace dorva::ui {

class MessageService;

struct FieldEditing {
    MessageService* messages = nullptr;
    std::function<void(const DocumentEdit&)> apply;
};

} // namespace dorva::ui
