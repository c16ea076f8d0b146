/*
 * Edits one record row: an equation or a command, a text, and the edge on which it records. The
 * equation and the command exclude each other. While an equation is set, the command label is
 * disabled; while a command is set, the equation label and the edge list are disabled and cleared.
 * A click on a label opens the equation editor or the command picker and then refreshes the other
 * side. ask returns the values on acceptance, once the text field commits.
 */
#include "ui/editing/TFormRegistros.h"

#include "core/document/ConfigDocument.h"
#include "ui/editing/ClickLabel.h"
#include "ui/editing/DisplayTextEdit.h"
#include "ui/editing/EnterMovesFocus.h"
#include "ui/editing/ItemDialogFrame.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormSeleccionMandos.h"
#include "ui/platform/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorva::ui {
namespace {

// Adding the content to the group's layout reparents it to the group, which then owns it.
QGroupBox* groupAround(const QString& name, const QString& caption, QWidget* content) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    (new QVBoxLayout(group))->addWidget(content);
    return group;
}

} // namespace

TFormRegistros::TFormRegistros(const Variant& variant, MessageService& messages, TFormEditorEcuaciones& editor,
                               TFormSeleccionMandos& commands, QWidget* parent)
    : QDialog(parent), variant_(variant), editor_(editor), commands_(commands),
      StaticTextEcuacion(new ClickLabel("StaticTextEcuacion")), StaticTextMando(new ClickLabel("StaticTextMando")),
      EditTexto(new DisplayTextEdit("EditTexto", kRecordTextWidth, messages)), ComboBoxFlanco(new QComboBox) {
    const ItemDialogFrame frame = makeItemDialogFrame(this, "TFormRegistros", "Registros", 7400, "PanelTituloDialogo");
    title_ = frame.title;
    GroupBoxEcuacion = groupAround("GroupBoxEcuacion", QStringLiteral("Ecuación"), StaticTextEcuacion);
    GroupBoxMando = groupAround("GroupBoxMando", "Mando", StaticTextMando);
    ComboBoxFlanco->setObjectName("ComboBoxFlanco");
    // Editable without inserting: typed text is not added as an item and need not match one.
    ComboBoxFlanco->setEditable(true);
    ComboBoxFlanco->setInsertPolicy(QComboBox::NoInsert);
    for (const char* edge : kRecordEdges)
        ComboBoxFlanco->addItem(edge);
    GroupBoxFlanco = groupAround("GroupBoxFlanco", "Flanco", ComboBoxFlanco);
    frame.layout->addWidget(GroupBoxEcuacion);
    frame.layout->addWidget(GroupBoxMando);
    auto* form = new QFormLayout;
    form->addRow("Texto", EditTexto);
    frame.layout->addLayout(form);
    frame.layout->addWidget(GroupBoxFlanco);
    const DialogButtons buttons = addItemDialogButtons(this, frame.layout, "Button2", "Button3");
    EditTexto->setCancelButton(buttons.cancel);
    EnterMovesFocus::install(ComboBoxFlanco);
    connect(StaticTextEcuacion, &ClickLabel::clicked, this, &TFormRegistros::StaticTextEcuacionClick);
    connect(StaticTextMando, &ClickLabel::clicked, this, &TFormRegistros::StaticTextMandoClick);
}

std::optional<RecordValues> TFormRegistros::ask(int position, const std::string& key, const RecordValues& current) {
    position_ = position;
    values_ = current;
    title_->setText(toQ("Datos del registro " + key));
    StaticTextEcuacion->setText(toQ(values_.equation));
    StaticTextMando->setText(toQ(values_.command));
    EditTexto->setText(toQ(values_.text));
    // Both states are derived from values_, so they must run after values_ is assigned.
    showCommandAllowed();
    showEquationAllowed();
    findChild<QPushButton*>("Button2")->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    values_.text = toStd(EditTexto->text());
    // edgeText is always taken. edgeIndex is taken only while the list is enabled, that is, with
    // no command set; with a command the previous edgeIndex is kept. A typed text matching no item
    // gives -1.
    values_.edgeText = toStd(ComboBoxFlanco->currentText());
    if (ComboBoxFlanco->isEnabled()) values_.edgeIndex = ComboBoxFlanco->findText(ComboBoxFlanco->currentText());
    return values_;
}

void TFormRegistros::showCommandAllowed() {
    // Only an empty equation text allows a command. Any equation text disables the command label
    // and shows the forbidden cursor on its group.
    const bool allowed = values_.equation.empty();
    StaticTextMando->setEnabled(allowed);
    GroupBoxMando->setCursor(allowed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
}

void TFormRegistros::showEquationAllowed() {
    const bool allowed = values_.command.empty();
    StaticTextEcuacion->setEnabled(allowed);
    ComboBoxFlanco->setEnabled(allowed);
    GroupBoxEcuacion->setCursor(allowed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    if (allowed) {
        // The stored edge is restored whenever the equation side becomes allowed, for example
        // after the command is emptied.
        ComboBoxFlanco->setCurrentIndex(values_.edgeIndex);
    } else {
        // Index -1 with empty edit text shows no edge while a command is set.
        ComboBoxFlanco->setCurrentIndex(-1);
        ComboBoxFlanco->setEditText({});
    }
}

void TFormRegistros::StaticTextEcuacionClick() {
    // Cancelling the editor keeps the old values. Only the command side is refreshed, because the
    // edge list depends on the command alone.
    if (const auto picked = editor_.ask(variant_.recordEquation(position_), values_.equation)) {
        values_.equation = picked->text;
        values_.code = picked->code;
    }
    StaticTextEcuacion->setText(toQ(values_.equation));
    showCommandAllowed();
}

void TFormRegistros::StaticTextMandoClick() {
    // On cancel nothing changes, but showEquationAllowed still runs. It resets the edge list to
    // values_.edgeIndex, which drops an edge chosen in the list in this session, since edgeIndex
    // is updated only after exec.
    if (const auto picked = commands_.ask(values_.command)) {
        values_.command = picked->text;
        values_.commandCode = picked->code;
    }
    StaticTextMando->setText(toQ(values_.command));
    showEquationAllowed();
}

// Only the text field is checked here; the equation, command and edge are returned as they stand.
void TFormRegistros::accept() {
    if (EditTexto->commit()) QDialog::accept();
}

} // namespace dorva::ui
