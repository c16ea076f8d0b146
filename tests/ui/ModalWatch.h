#pragma once
// Acting in the modal dialog that an action opens, without leaving a watch behind when the action
// opens none (the next test's dialog is then its own).

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace dorva::ui::test {

// Runs `open`; `inside` runs in the modal dialog it shows, once it is visible. Whether one showed.
inline bool inDialogOpenedBy(const std::function<void()>& open, const std::function<void(QDialog*)>& inside) {
    bool shown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        watch.stop();
        shown = true;
        inside(dialog);
    });
    watch.start();
    open();
    return shown;
}

} // namespace dorva::ui::test
