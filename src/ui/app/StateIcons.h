#pragma once
// The row state images: 0 correct, 1 faulty, 2 not configured, 3 .. 5 a remote row's type.

#include <QIcon>

#include <string>

namespace dorva::ui {

class StateIcons {
public:
    static QIcon icon(int state);
    // The state a check column holds as text: "0" correct, "1" faulty, anything else not configured.
    static int stateOf(const std::string& text);
    // The letter drawn on a state's image: the type letter of a remote row, nothing for the others.
    static QChar mark(int state);
};

} // namespace dorva::ui
