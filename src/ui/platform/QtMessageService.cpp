/*
 * Turns the core's message description into a modal QMessageBox over the active window and maps
 * the clicked button back to a MessageAnswer. Reading messages go to their own list dialog rather
 * than a box.
 */
#include "ui/platform/QtMessageService.h"

#include "ui/platform/QtText.h"
#include "ui/platform/TDlgMensajesLectura.h"

#include <QApplication>
#include <QMessageBox>

namespace dorva::ui {
namespace {

// MessageIcon::None, and any value not listed, gives no icon.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value not listed, gives a single Ok button.
QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

MessageAnswer QtMessageService::show(const Message& message) {
    // The core separates lines with "\n" or a lone CR; the box breaks at either.
    QString text = toQ(message.text);
    // A lone CR becomes a line break, while a CR LF pair becomes two breaks, leaving an empty
    // line.
    text.replace(QChar('\r'), QChar('\n'));
    QMessageBox box(boxIcon(message.icon), toQ(message.title), text, boxButtons(message.buttons),
                    QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any other result answers Ok for a one-button box and Cancel otherwise.
    default:
        return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

void QtMessageService::showReadingMessages(const ReadingMessages& messages) {
    TDlgMensajesLectura dialog(messages, QApplication::activeWindow());
    dialog.exec();
}

void QtMessageService::beep() { QApplication::beep(); }

} // namespace dorva::ui
