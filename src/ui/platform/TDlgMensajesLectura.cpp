/*
 * Builds the reading-messages dialog from three parts: a count line, a read-only two-column table
 * of the kept messages, and a button row with Aceptar and an added Copiar. The same helpers
 * flatten each message to one line for both the table and listText. The clipboard text is built
 * once, in the constructor, and kept in text_.
 */
#include "ui/platform/TDlgMensajesLectura.h"

#include "ui/platform/DialogButtons.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

QString countText(const ReadingMessages& messages) {
    QString text = messages.total == 1
                       ? QStringLiteral("Se encontró 1 mensaje al leer el archivo.")
                       : QStringLiteral("Se encontraron %1 mensajes al leer el archivo.").arg(messages.total);
    // When fewer messages were kept than were found, the count adds how many are shown; for
    // example, 250 found and 100 kept adds "Se muestran los primeros 100."
    if (messages.kept.size() < messages.total)
        text += QStringLiteral(" Se muestran los primeros %1.").arg(messages.kept.size());
    return text;
}

// A message on one row: its own line breaks become blanks.
QString oneLine(const Message& message) {
    QString text = toQ(message.text);
    text.replace(QChar('\r'), QChar(' '));
    text.replace(QChar('\n'), QChar(' '));
    return text;
}

// A line of 0 means the message has no line, so its cell stays empty.
QString lineText(const Message& message) { return message.line == 0 ? QString() : QString::number(message.line); }

} // namespace

QString TDlgMensajesLectura::listText(const ReadingMessages& messages) {
    QString text = countText(messages) + '\n';
    for (const Message& m : messages.kept)
        text += (m.line == 0 ? QString() : QStringLiteral("Línea %1: ").arg(m.line)) + oneLine(m) + '\n';
    return text;
}

TDlgMensajesLectura::TDlgMensajesLectura(const ReadingMessages& messages, QWidget* parent)
    : QDialog(parent), text_(listText(messages)) {
    setObjectName("TDlgMensajesLectura");
    setHelpTopic(this, 13000); // met on Abrir
    setWindowTitle(toQ(kTitleFileRead));
    auto* layout = new QVBoxLayout(this);
    LabelCantidad = new QLabel(countText(messages), this);
    LabelCantidad->setObjectName("LabelCantidad");
    layout->addWidget(LabelCantidad);

    // The row count is the number of kept messages, not the total, so the loop below indexes kept
    // within range.
    ListaMensajes = new QTableWidget(static_cast<int>(messages.kept.size()), 2, this);
    ListaMensajes->setObjectName("ListaMensajes");
    ListaMensajes->setHorizontalHeaderLabels({QStringLiteral("Línea"), QStringLiteral("Mensaje")});
    ListaMensajes->verticalHeader()->hide();
    ListaMensajes->horizontalHeader()->setStretchLastSection(true);
    ListaMensajes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListaMensajes->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListaMensajes->setWordWrap(false);
    for (int row = 0; row < ListaMensajes->rowCount(); ++row) {
        const Message& m = messages.kept[static_cast<std::size_t>(row)];
        auto* line = new QTableWidgetItem(lineText(m));
        line->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ListaMensajes->setItem(row, 0, line);
        ListaMensajes->setItem(row, 1, new QTableWidgetItem(oneLine(m)));
    }
    ListaMensajes->resizeColumnToContents(0);
    layout->addWidget(ListaMensajes, 1);

    const DialogButtons buttons = addDialogButtons(this, layout, {});
    auto* copy = new QPushButton(QStringLiteral("&Copiar"), this);
    copy->setObjectName("ButtonCopiar");
    // Not auto-default, so giving it focus does not make Enter copy.
    copy->setAutoDefault(false);
    // Copiar is added at the left end of the layout's last item only when that item is a box
    // layout; otherwise it is left out of the layout.
    if (auto* row = qobject_cast<QBoxLayout*>(layout->itemAt(layout->count() - 1)->layout()))
        row->insertWidget(0, copy);
    connect(copy, &QPushButton::clicked, this, &TDlgMensajesLectura::ButtonCopiarClick);
    buttons.accept->setFocus();
    resize(760, 420);
}

void TDlgMensajesLectura::ButtonCopiarClick() { QApplication::clipboard()->setText(text_); }

} // namespace dorva::ui
