/*
 * Wires the remote I/O page's four list views. Choosing a row among the input or output groups
 * rebuilds the view of that group's descriptions or associations, from the document and the
 * group's kind. A click on any row opens the matching dialog and applies the answer to the session
 * as an edit. Session changes and resets rebuild both dependent views, so they follow undo, redo
 * and a replaced document.
 */
#include "ui/app/RemoteIoEditing.h"

#include "core/document/Identifiers.h"
#include "core/editing/RemoteEdits.h"
#include "core/logic/EquationCode.h"
#include "core/logic/PickCodes.h"
#include "ui/app/NamedChild.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/app/RemoteIoPage.h"
#include "ui/app/StateIcons.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/TDlgEdicionAlias.h"
#include "ui/editing/TFormDialogTipoVariableRemota.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormSeleccEntradasAnalogicas.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/editing/TFormSelectEntRed.h"
#include "ui/platform/QtText.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QWidget>

namespace dorva::ui {
namespace {

// KNT-21, KNP-23 and predefined inputs: what a remote output may publish of its own inputs.
constexpr int kLocalDigitalInputs = 7;
// Inputs of the KNC-25 board only.
constexpr int kKncInputs = 2;

// Gives the caption put before the row key in the alias dialog; a value outside the three kinds
// gives an empty prefix.
const char* descriptionTitle(RemoteKind kind) {
    switch (kind) {
    case RemoteKind::Level: return "Entrada de Nivel ";
    case RemoteKind::Command: return "Entrada de Mando ";
    case RemoteKind::Analog: return "Entrada Analógica ";
    }
    return "";
}

} // namespace

RemoteIoEditing::RemoteIoEditing(QWidget* window, DocumentSession& session, const ProgramDialogs& dialogs,
                                 MessageService& messages, TDlgEdicionAlias& aliasDialog,
                                 std::function<std::string()> workingFolder)
    : QObject(window), session_(session), dialogs_(dialogs), alias_(aliasDialog),
      workingFolder_(std::move(workingFolder)), typeDialog_(new TFormDialogTipoVariableRemota(window)),
      linkDialog_(new TFormSelectEntRed(session.variant(), messages, window)),
      page_(namedChild<RemoteIoPage>(*window, "PageIORemotas")),
      inputs_(namedChild<PageTableListView>(*window, "ListViewEntRemTipo")),
      outputs_(namedChild<PageTableListView>(*window, "ListViewTiposSalRed")),
      descriptions_(namedChild<PageTableListView>(*window, "ListViewEntRemDescripcion")),
      associations_(namedChild<PageTableListView>(*window, "ListViewEntAsocRed")),
      descriptionTitle_(namedChild<QLabel>(*window, "PanelTituloAlias")),
      associationTitle_(namedChild<QLabel>(*window, "PanelEntAsoc")) {
    // If any of the page or its four views is missing, nothing is connected; the two title labels
    // are optional and checked where used.
    if (!page_ || !inputs_ || !outputs_ || !descriptions_ || !associations_) return;
    outputs_->setRowEditor([this](int position) { ListViewTiposSalRedClick(position); });
    inputs_->setRowEditor([this](int position) { ListViewEntRemTipoClick(position); });
    descriptions_->setRowEditor([this](int position) { ListViewEntRemDescripcionClick(position); });
    associations_->setRowEditor([this](int position) { ListViewEntAsocRedClick(position); });
    connect(inputs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { rebuildDescriptionView(); });
    connect(outputs_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { rebuildAssociationView(); });
    // An edit, its undo and redo change the rows shown; New, Open and Close replace the document.
    const auto rebuildBoth = [this] {
        rebuildDescriptionView();
        rebuildAssociationView();
    };
    connect(&session_, &DocumentSession::changed, this, rebuildBoth);
    connect(&session_, &DocumentSession::reset, this, rebuildBoth);
}

void RemoteIoEditing::applyAndCheck(const ValueRef& value, const std::optional<std::string>& text, int check) {
    // The check runs whether or not a text was taken; with nothing to write and no state changed,
    // the session makes no step of it.
    DocumentEdit edit;
    if (text) edit.values.push_back({value, *text});
    edit.checks.push_back(check);
    session_.apply(edit);
}

int RemoteIoEditing::selectedGroup(PageTableListView* view) const {
    const QModelIndex current = view->currentIndex();
    // -1 stands for no group selected, which leaves the dependent view empty.
    return current.isValid() ? current.row() : -1;
}

void RemoteIoEditing::rebuildDescriptionView() {
    const ConfigDocument& doc = session_.document();
    Table& rows = page_->descriptionRows();
    rows.clear();
    const int group = selectedGroup(inputs_);
    // A type that maps to no remote kind yields nullopt, and the view keeps only its base title
    // and no rows.
    const auto kind = group >= 0 ? remoteKindOf(doc.remoteInputTypes.rows.at(static_cast<std::size_t>(group))
                                                    .field(col::remoteInput::type))
                                 : std::nullopt;
    QString title = QStringLiteral("Descripción variables");
    if (kind) {
        // For group 2, 'A'+2 gives 'C', and the title reads "Descripción variables grupo C".
        title += QStringLiteral(" grupo ") + QChar('A' + group);
        int variable = 0;
        for (const RemoteEntry& entry : doc.remoteInputAliases(*kind, group))
            rows.add(remoteInputVariableKey(group, variable++), {entry.value}).icon = StateIcons::stateOf(entry.state);
    }
    if (descriptionTitle_) descriptionTitle_->setText(title);
    descriptions_->reload();
}

void RemoteIoEditing::rebuildAssociationView() {
    const ConfigDocument& doc = session_.document();
    Table& rows = page_->associationRows();
    rows.clear();
    const int group = selectedGroup(outputs_);
    const auto kind = group >= 0 ? remoteKindOf(doc.remoteOutputTypes.rows.at(static_cast<std::size_t>(group))
                                                    .field(col::remoteOutput::type))
                                 : std::nullopt;
    QString title = QStringLiteral("Entradas asociadas");
    if (kind) {
        title += QStringLiteral(" Grupo ") + QChar('A' + group);
        const MessageSink quiet = [](const Message&) {};
        int variable = 0;
        for (const RemoteEntry& entry : doc.remoteOutputAssociations(*kind, group)) {
            // Analog associations are decoded as input codes, the rest as equations; the quiet
            // sink drops decoding messages so a rebuild never shows boxes.
            const std::string text = *kind == RemoteKind::Analog ? decodeInputCode(doc.variant(), entry.value, quiet)
                                                                 : decodeEquation(doc.variant(), entry.value, quiet);
            rows.add(remoteOutputVariableKey(group, variable++), {text}).icon = StateIcons::stateOf(entry.state);
        }
    }
    if (associationTitle_) associationTitle_->setText(title);
    associations_->reload();
}

void RemoteIoEditing::ListViewTiposSalRedClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.remoteOutputTypes.rows.at(static_cast<std::size_t>(position));
    const std::string type = typeDialog_->ask(row.key, row.field(col::remoteOutput::type));
    // An edit is applied only when the type really changed; the view is rebuilt either way, since
    // the kind follows the type.
    if (type != row.field(col::remoteOutput::type)) session_.apply(remoteOutputTypeEdit(doc, position, type));
    rebuildAssociationView();
}

void RemoteIoEditing::ListViewEntRemTipoClick(int position) {
    const ConfigDocument& doc = session_.document();
    const Row& row = doc.remoteInputTypes.rows.at(static_cast<std::size_t>(position));
    const RemoteLink current{row.field(col::remoteInput::type), row.field(col::remoteInput::origin),
                             row.field(col::remoteInput::location), row.field(col::remoteInput::file)};
    // An empty answer means the dialog was cancelled and nothing is applied; the working folder is
    // read at click time.
    if (const auto choice = linkDialog_->ask(row.key, current, workingFolder_()))
        session_.apply(remoteInputLinkEdit(doc, position, choice->link, choice->descriptions));
    rebuildDescriptionView();
}

void RemoteIoEditing::ListViewEntRemDescripcionClick(int position) {
    const ConfigDocument& doc = session_.document();
    const int group = selectedGroup(inputs_);
    // A click counts only with a selected group of a known kind.
    if (group < 0) return;
    const auto kind = remoteKindOf(doc.remoteInputTypes.rows.at(static_cast<std::size_t>(group))
                                       .field(col::remoteInput::type));
    if (!kind) return;
    const Row& row = page_->descriptionRows().rows.at(static_cast<std::size_t>(position));
    const auto text = alias_.ask(descriptionTitle(*kind) + row.key, row.field(0));
    // The reference carries the kind as an int with the group and row; the check code comes from
    // the variant's table codes.
    applyAndCheck({ValueId::RemoteInputAlias, static_cast<int>(*kind), group, position}, text,
                  doc.variant().tableCodes.remoteInputAliases);
    rebuildDescriptionView();
    // The rebuild clears and reloads the rows, so the edited row is made current again.
    descriptions_->setCurrentIndex(descriptions_->model()->index(position, 0));
}

void RemoteIoEditing::ListViewEntAsocRedClick(int position) {
    const ConfigDocument& doc = session_.document();
    const int group = selectedGroup(outputs_);
    if (group < 0) return;
    const auto kind = remoteKindOf(doc.remoteOutputTypes.rows.at(static_cast<std::size_t>(group))
                                       .field(col::remoteOutput::type));
    if (!kind) return;
    const RemoteEntry& entry = doc.remoteOutputAssociations(*kind, group).at(static_cast<std::size_t>(position));
    const std::string text = page_->associationRows().rows.at(static_cast<std::size_t>(position)).field(0);
    std::optional<PickedValue> picked;
    // Analog groups pick among the board's two inputs. Level groups whose variant makes them
    // equations use the editor on that group's equation. Every other case picks among the seven
    // local digital inputs.
    if (*kind == RemoteKind::Analog)
        picked = dialogs_.seleccEntradasAnalogicas->ask(text, kKncInputs);
    else if (*kind == RemoteKind::Level && doc.variant().levelOutputIsEquation)
        picked = dialogs_.editorEcuaciones->ask(doc.variant().remoteOutputEquation(group), text,
                                                TFormEditorEcuaciones::Building::SingleLocalInput);
    else
        picked = dialogs_.seleccEntradasDigitales->ask(text, kLocalDigitalInputs);
    std::optional<std::string> code;
    // The code is written only when something was picked and it differs from the stored value;
    // otherwise only the check runs.
    if (picked && picked->code != entry.value) code = picked->code;
    applyAndCheck({ValueId::RemoteOutputAssociation, static_cast<int>(*kind), group, position}, code,
                  doc.variant().tableCodes.remoteOutputAssociations);
    rebuildAssociationView();
}

} // namespace dorva::ui
