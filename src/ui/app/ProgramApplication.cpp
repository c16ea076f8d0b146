#include "ui/app/ProgramApplication.h"

#include <QMessageBox>

#include <exception>

namespace dorva::ui {

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), QStringLiteral("Error desconocido"));
    }
    return false;
}

} // namespace dorva::ui
