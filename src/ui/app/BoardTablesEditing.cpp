/*
 * Gives each board table's list view a row editor that opens a dialog for the clicked row.
 * Whatever the dialog accepts becomes one rowEdit, keyed by the row's key and applied to the
 * session. The constructor finds the lists by object name under the window, so the pages must
 * exist before it runs; a list it cannot find simply gets no editor. Every handler reads its row
 * by position from the session's current document and passes the row's fields to the dialog. It
 * returns without change when the dialog yields nothing. The wear-board dialog exists only for
 * variants with that board, and it follows the session's resets and board changes.
 */
#include "ui/app/BoardTablesEditing.h"

#include "core/document/Identifiers.h"
#include "core/editing/DocumentEdit.h"
#include "core/logic/EquationOwners.h"
#include "ui/app/NamedChild.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/TDlgEdicionAlias.h"
#include "ui/editing/TFormDialogSalidasDigitales.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormFiltroEntrada.h"
#include "ui/editing/TFormMonoestable.h"
#include "ui/editing/TFormSalPotEcuMan.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccIdentKNP.h"
#include "ui/editing/TFormSeleccionMandos.h"

#include <QWidget>

namespace dorva::ui {
namespace {

// Remote analog inputs and KNC-25 inputs.
constexpr int kAnalogOutputInputs = 3;

} // namespace

// All dialogs are parented to the window. wearBoard_ stays null when the variant has no wear
// board, and the constructor body guards every use of it.
BoardTablesEditing::BoardTablesEditing(QWidget* window, DocumentSession& session, const ProgramDialogs& dialogs,
                                       MessageService& messages, TDlgEdicionAlias& aliasDialog)
    : QObject(window), session_(session), dialogs_(dialogs), alias_(aliasDialog),
      powerOutput_(new TFormSalPotEcuMan(*dialogs.editorEcuaciones, *dialogs.seleccionMandos, window)),
      monostable_(new TFormMonoestable(session.variant(), messages, window)),
      wearBoard_(session.variant().hasWearBoard ? new TFormSeleccIdentKNP(window) : nullptr),
      filter_(new TFormFiltroEntrada(session.variant(), messages, window)),
      digitalOutput_(new TFormDialogSalidasDigitales(*dialogs.editorEcuaciones, messages, window)) {
    // This maps list names to handler members, so a single loop below can attach them all.
    const std::pair<const char*, void (BoardTablesEditing::*)(int)> editors[]{
        {"ListViewSalPotEcuyMando", &BoardTablesEditing::ListViewSalPotEcuyMandoClick},
        {"ListViewMonoestables", &BoardTablesEditing::ListViewMonoestablesClick},
        {"ListViewEntradasDigitales", &BoardTablesEditing::ListViewEntradasDigitalesClick},
        {"ListViewSalDigEcuValDef", &BoardTablesEditing::ListViewSalDigEcuValDefClick},
        {"ListViewEntradasAnalogicas", &BoardTablesEditing::ListViewEntradasAnalogicasClick},
        {"ListViewSalidasAnalogicas", &BoardTablesEditing::ListViewSalidasAnalogicasClick},
    };
    if (wearBoard_) {
        // A session reset makes the wear-board dialog forget what it holds.
        connect(&session, &DocumentSession::reset, wearBoard_, &TFormSeleccIdentKNP::forget);
        connect(&session, &DocumentSession::changed, wearBoard_, [this](const DocumentChanges& changes) {
            // The slot list is only handed over again when the change touched the boards.
            if (changes.boards) wearBoard_->boardsChanged(session_.workspace().pickLists().wearBoardSlots);
        });
        // Only a program with the wear board has its list.
        if (auto* view = namedChild<PageTableListView>(*window, "ListViewMemoriayCaptura"))
            view->setRowEditor([this](int position) { ListViewMemoriayCapturaClick(position); });
    }
    // Each row editor calls its handler through the member pointer, passing the clicked position.
    for (const auto& [name, edit] : editors)
        if (auto* view = namedChild<PageTableListView>(*window, name))
            view->setRowEditor([this, edit](int position) { (this->*edit)(position); });
}

void BoardTablesEditing::ListViewSalPotEcuyMandoClick(int position) {
    const ConfigDocument& doc = session_.document();
    // at() throws if the position is outside the table, instead of reading past it.
    const Row& row = doc.powerOutputs.rows.at(static_cast<std::size_t>(position));
    // The equation number comes from the variant, table, position and key, and the dialog receives
    // it with the row's text and code.
    const int equation = equationOfRow(doc.variant(), TableId::PowerOutputs, position, row.key);
    const auto accepted = powerOutput_->ask(
        row.key, equation, {row.field(col::powerOutput::text), row.field(col::powerOutput::code)},
        {row.field(col::powerOutput::commandText), row.field(col::powerOutput::commandCode)});
    // An empty result means the dialog was dismissed, so nothing is applied.
    if (!accepted) return;
    const auto& [eq, command] = *accepted;
    // All four columns go into one edit, so the session applies them as a single step.
    session_.apply(rowEdit(doc.variant(), TableId::PowerOutputs, row.key,
                           {{col::powerOutput::text, eq.text},
                            {col::powerOutput::code, eq.code},
                            {col::powerOutput::commandText, command.text},
                            {col::powerOutput::commandCode, command.code}}));
}

void BoardTablesEditing::ListViewMonoestablesClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.monostables.rows.at(static_cast<std::size_t>(position));
    // The edit is applied only when the dialog returns a time.
    if (const auto time = monostable_->ask(row.key, row.field(col::monostable::time)))
        session_.apply(rowEdit(doc.variant(), TableId::Monostables, row.key, {{col::monostable::time, *time}}));
}

void BoardTablesEditing::ListViewMemoriayCapturaClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.wearBoard.rows.at(static_cast<std::size_t>(position));
    // The dialog is given the session's current slot list, not the row's letter. The chosen slot
    // is written as the letter column.
    if (const auto slot = wearBoard_->ask(session_.workspace().pickLists().wearBoardSlots))
        session_.apply(rowEdit(doc.variant(), TableId::WearBoard, row.key, {{col::wearBoard::letter, *slot}}));
}

void BoardTablesEditing::ListViewEntradasDigitalesClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.digitalInputs.rows.at(static_cast<std::size_t>(position));
    // first is the filter time and second is the description, matching the columns written below.
    const auto accepted =
        filter_->ask(row.key, row.field(col::digitalInput::filterTime), row.field(col::digitalInput::description));
    if (!accepted) return;
    session_.apply(rowEdit(doc.variant(), TableId::DigitalInputs, row.key,
                           {{col::digitalInput::filterTime, accepted->first},
                            {col::digitalInput::description, accepted->second}}));
}

void BoardTablesEditing::ListViewSalDigEcuValDefClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.digitalOutputs.rows.at(static_cast<std::size_t>(position));
    const int equation = equationOfRow(doc.variant(), TableId::DigitalOutputs, position, row.key);
    const auto accepted =
        digitalOutput_->ask(row.key, equation, {row.field(col::digitalOutput::text), row.field(col::digitalOutput::code)},
                            row.field(col::digitalOutput::defaultValue));
    if (!accepted) return;
    session_.apply(rowEdit(doc.variant(), TableId::DigitalOutputs, row.key,
                           {{col::digitalOutput::text, accepted->first.text},
                            {col::digitalOutput::code, accepted->first.code},
                            {col::digitalOutput::defaultValue, accepted->second}}));
}

void BoardTablesEditing::ListViewEntradasAnalogicasClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.analogInputs.rows.at(static_cast<std::size_t>(position));
    // The dialog title joins a fixed prefix with the row key.
    if (const auto alias = alias_.ask("Entrada KNCI " + row.key, row.field(col::analogInput::alias)))
        session_.apply(rowEdit(doc.variant(), TableId::AnalogInputs, row.key, {{col::analogInput::alias, *alias}}));
}

void BoardTablesEditing::ListViewSalidasAnalogicasClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.analogOutputs.rows.at(static_cast<std::size_t>(position));
    // This scans every slot and output index for the pair whose key equals the row's key; the
    // indices are needed to address the extra value below. If no pair matches, no dialog opens.
    for (int slot = 0; slot < kAnalogSlots; ++slot)
        for (int output = 0; output < 6; ++output) {
            if (analogOutputKey(slot, output) != row.key) continue;
            const auto picked = dialogs_.seleccEntradasAnalogicas->ask(row.field(col::analogOutput::text),
                                                                        kAnalogOutputInputs);
            if (!picked) return;
            DocumentEdit edit =
                rowEdit(doc.variant(), TableId::AnalogOutputs, row.key, {{col::analogOutput::text, picked->text}});
            // The picked input code is stored as a separate value addressed by slot and output. It
            // joins the same edit, so it is applied together with the text.
            edit.values.push_back({{ValueId::AnalogOutputInputCode, slot, 0, output}, picked->code});
            session_.apply(edit);
            // This stops after the first matching pair.
            return;
        }
}

} // namespace dorva::ui
