#pragma once
// The application object of both programs. An exception that escapes an event handler is shown in
// an error box and the program goes on, instead of leaving the event loop in an undefined state.

#include <QApplication>

class QTranslator;

namespace dorva::ui {

// Installs Qt's own Spanish translations (file dialogs, standard buttons), whatever the desktop's
// language; the translator belongs to the application. Nothing, and nullptr, when they cannot be loaded.
QTranslator* installQtSpanish();

class ProgramApplication : public QApplication {
    Q_OBJECT
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace dorva::ui
