/*
 * Installs Qt's Spanish translations. It also routes every event through a handler that turns any
 * escaping exception into a critical box over the active window.
 */
#include "ui/app/ProgramApplication.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <exception>

namespace dorva::ui {

QTranslator* installQtSpanish() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    // On a failed load or install the translator is freed at once instead of staying with the
    // application.
    delete translator;
    return nullptr;
}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), QStringLiteral("Error desconocido"));
    }
    // After an exception the event is reported to Qt as not handled.
    return false;
}

} // namespace dorva::ui
