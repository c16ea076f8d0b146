#pragma once
// Calls the link's threads hand to the user-interface thread, posted to the Qt event loop.

#include "core/comm/UiDispatcher.h"

#include <QObject>

namespace dorva::ui {

class QtUiDispatcher : public UiDispatcher {
public:
    // The calls run in `context`'s thread, and not at all once it is gone.
    explicit QtUiDispatcher(QObject& context) : context_(context) {}
    void post(std::function<void()> call) override;

private:
    QObject& context_;
};

} // namespace dorva::ui
