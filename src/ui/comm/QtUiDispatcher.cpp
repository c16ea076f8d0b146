/*
 * Each posted call runs later as a queued invocation on the context's event loop.
 */
#include "ui/comm/QtUiDispatcher.h"

namespace dorva::ui {

void QtUiDispatcher::post(std::function<void()> call) {
    QMetaObject::invokeMethod(&context_, [call = std::move(call)] { call(); }, Qt::QueuedConnection);
}

} // namespace dorva::ui
