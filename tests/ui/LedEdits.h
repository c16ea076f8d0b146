#pragma once
// The small document the edit-path tests work on: a KNT-21 in A and LED rows written as a dialog's
// Aceptar writes them.

#include "core/editing/DocumentEdit.h"

namespace dorva::ui::test {

inline FittedBoards kntInA() {
    FittedBoards boards;
    boards.set(BoardKind::Knt21, 0, true);
    return boards;
}

inline DocumentEdit ledEdit(const ConfigDocument& doc, const std::string& key, const std::string& text,
                            const std::string& code) {
    return rowEdit(doc.variant(), TableId::Leds, key, {{col::led::text, text}, {col::led::code, code}});
}

} // namespace dorva::ui::test
