/*
 * Gives the events page three list views, for warnings, messages and records. Each view edits its
 * row through a dialog and applies the accepted values to the document as one row edit through the
 * session. Warnings and messages share editSignalText because their columns are the same, and
 * records have a handler of their own with more fields.
 */
#include "ui/app/EventsPage.h"

#include "ui/app/PageTableListView.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/TFormAdvertencias.h"
#include "ui/editing/TFormMensajes.h"
#include "ui/editing/TFormRegistros.h"

#include <cstdlib>

namespace dorva::ui {

EventsPage::EventsPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent)
    : ConfigPage("PageEventos", QStringLiteral("Administración de Eventos"), doc, parent), pageEditing_(editing) {
    addInnerNotebook("NotebookEventos");
    // The row editors read pageEditing_.dialogs when a row is edited, not now: the dialogs are
    // filled in after the pages, and PageEditing holds them by reference.
    addListView(addInnerPage("PageAdvertencias"), "ListViewAdvertencias", &doc.warnings,
                {"Advertencia", "Ecuacion", "Texto"}, 6200)
        ->setRowEditor([this](int row) { editSignalText(TableId::Warnings, pageEditing_.dialogs.advertencias, row); });
    addListView(addInnerPage("PageMensajes"), "ListViewMensajes", &doc.messages, {"Mensaje", "Ecuacion", "Texto"}, 6700)
        ->setRowEditor([this](int row) { editSignalText(TableId::Messages, pageEditing_.dialogs.mensajes, row); });
    addListView(addInnerPage("PageRegistros"), "ListViewRegistros", &doc.records,
                {"Registro", "Ecuacion", "Mando", "Texto", "Flanco"}, 7200)
        ->setRowEditor([this](int row) { ListViewRegistrosClick(row); });
}

void EventsPage::editSignalText(TableId table, SignalTextDialog* dialog, int position) {
    using namespace col::warning; // messages have the same columns
    // at() throws std::out_of_range for a position past the end of the table.
    const Row& row = tableOf(doc(), table).rows.at(static_cast<std::size_t>(position));
    // The dialog gets the row's text, code and display columns; a result that tests false means it
    // was cancelled, and the document is left unchanged.
    const auto accepted = dialog->ask(position, row.key, {row.field(text), row.field(code), row.field(display)});
    if (!accepted) return;
    // The edit names the row by its key, not by its position; the dialog's equation goes to the
    // text column and its text to display.
    pageEditing_.session.apply(
        rowEdit(doc().variant(), table, row.key,
                {{text, accepted->equation}, {code, accepted->code}, {display, accepted->text}}));
}

void EventsPage::ListViewRegistrosClick(int position) {
    using namespace col::record;
    const Row& row = doc().records.rows.at(static_cast<std::size_t>(position));
    // The edge index is kept as text in the row: atoi turns it into a number, giving 0 for text
    // that is not one, and to_string writes it back, so "2" becomes 2 and returns as "2".
    const RecordValues current{row.field(text),
                               row.field(code),
                               row.field(commandText),
                               row.field(commandCode),
                               row.field(display),
                               row.field(edgeText),
                               std::atoi(row.field(edgeIndex).c_str())};
    const auto accepted = pageEditing_.dialogs.registros->ask(position, row.key, current);
    if (!accepted) return;
    pageEditing_.session.apply(rowEdit(doc().variant(), TableId::Records, row.key,
                                       {{text, accepted->equation},
                                        {code, accepted->code},
                                        {commandText, accepted->command},
                                        {commandCode, accepted->commandCode},
                                        {display, accepted->text},
                                        {edgeText, accepted->edgeText},
                                        {edgeIndex, std::to_string(accepted->edgeIndex)}}));
}

} // namespace dorva::ui
