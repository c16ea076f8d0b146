#pragma once
// The row state images: 0 correct, 1 faulty, 2 not configured, 3 .. 5 a remote row's type.

#include <QIcon>

namespace dorva::ui {

class StateIcons {
public:
    static QIcon icon(int state);
};

} // namespace dorva::ui
