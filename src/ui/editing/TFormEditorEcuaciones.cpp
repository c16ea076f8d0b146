#include "ui/editing/TFormEditorEcuaciones.h"

#include "core/logic/Descriptions.h"
#include "core/logic/EquationAcceptance.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/PickListPanel.h"
#include "ui/editing/TMyComboBox.h"
#include "ui/platform/MessageService.h"
#include "ui/platform/QtText.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <array>

namespace dorva::ui {
namespace {

struct ToolButton {
    const char* name;
    const char* inserts; // nullptr: not an insertion
    const char* hint;    // short part | long part
    bool combines;       // joins inputs (AND, OR, TIMER with its delay digits)
};

constexpr std::array<ToolButton, 16> kToolButtons{{
    {"ButtonAND", "& ", "AND|Inserta la función AND", true},
    {"ButtonOR", "# ", "OR|Inserta la función OR", true},
    {"ButtonNOT", "! ", "NOT|Inserta la función NOT", false},
    {"ButtonTIMER", "TR ", "Timer|Inserta la función Timer", true},
    {"ToolButton0", "0", "0|Inserta el número 0", true},
    {"ToolButton1", "1", "1|Inserta el número 1", true},
    {"ToolButton2", "2", "2|Inserta el número 2", true},
    {"ToolButton3", "3", "3|Inserta el número 3", true},
    {"ToolButton4", "4", "4|Inserta el número 4", true},
    {"ToolButton5", "5", "5|Inserta el número 5", true},
    {"ToolButton6", "6", "6|Inserta el número 6", true},
    {"ToolButton7", "7", "7|Inserta el número 7", true},
    {"ToolButton8", "8", "8|Inserta el número 8", true},
    {"ToolButton9", "9", "9|Inserta el número 9", true},
    {"ButtonBorrar", nullptr, "Borrar|Limpia lo editado hasta el momento", false},
    {"ButtonACEPTAR", nullptr, "Acepta|Acepta la ecuación chequeando errores", false},
}};

// Inserts a token's text at the caret, over the selection, so that the field still reads: what
// stands before the caret may lack its closing blank.
void insertToken(QLineEdit* field, const Variant& variant, const QString& text) {
    const int at = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->insert(toQ(readableInsertion(variant, toStd(field->text().left(at)), toStd(text))));
}

// UTF-8 byte counts of the core become character counts of the field.
int charactersIn(const std::string& text, std::size_t from, std::size_t length) {
    return static_cast<int>(toQ(std::string_view(text).substr(from, length)).size());
}

} // namespace

TFormEditorEcuaciones::TFormEditorEcuaciones(DocumentSession& session, const Services& services, QWidget* parent)
    : QDialog(parent), session_(session), workspace_(session.workspace()), messages_(services.messages),
      panel_(new PickListPanel(*this, workspace_)),
      Edit1(new QLineEdit(this)), ButtonInsertar(new QPushButton(QStringLiteral("&Insertar"), this)),
      Button1(new QPushButton(QStringLiteral("Aceptar"), this)) {
    setUpChoiceWindow(this, "TFormEditorEcuaciones", QStringLiteral("Editor de Ecuaciones"), 10000);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    buildToolButtons(tools);
    layout->addLayout(tools);

    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(620);
    Edit1->setMouseTracking(true);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormEditorEcuaciones::Edit1Change);
    layout->addWidget(Edit1);

    auto* choosing = new QHBoxLayout;
    auto* lists = new QGridLayout;
    panel_->addList(lists, 0, 0, PickList::KntInputs, "ComboBoxEntradasKNT", "LabelEntradasKNT",
                    QStringLiteral("Entradas KNT-21"));
    panel_->addList(lists, 0, 1, PickList::KnpInputs, "ComboBoxEntradasKNP", "LabelEntradasKNP",
                    QStringLiteral("Entradas KNP-23"));
    panel_->addList(lists, 0, 2, PickList::Predefined, "ComboBoxEntradasPredefinidas", "LabelEntradasPredefinidas",
                    QStringLiteral("Entradas Predefinidas"));
    TMyComboBox* remote = panel_->addList(lists, 0, 3, PickList::RemoteLevel, "ComboBoxEntradasRemotas",
                                          "LabelEntradasRemotas", QStringLiteral("Entradas Remotas"));
    combining_.push_back(remote);
    if (auto* caption = findChild<QLabel*>("LabelEntradasRemotas")) combining_.push_back(caption);
    choosing->addLayout(lists);
    ButtonInsertar->setObjectName("ButtonInsertar");
    choosing->addWidget(ButtonInsertar, 0, Qt::AlignBottom);
    panel_->setEnterTarget(ButtonInsertar);
    connect(ButtonInsertar, &QPushButton::clicked, this, &TFormEditorEcuaciones::ButtonInsertarClick);
    layout->addLayout(choosing);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* Button2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Button2->setObjectName("Button2");
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    layout->addWidget(panel_->statusBar());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormEditorEcuaciones::buildToolButtons(QHBoxLayout* row) {
    for (const ToolButton& tool : kToolButtons) {
        const QStringList hint = QString::fromUtf8(tool.hint).split('|');
        auto* button = new QToolButton(this);
        button->setObjectName(tool.name);
        button->setText(hint[0]);
        button->setToolTip(hint[0]);
        button->setStatusTip(hint[1]);
        button->setFocusPolicy(Qt::NoFocus); // the field keeps its caret and selection
        row->addWidget(button);
        if (tool.combines) combining_.push_back(button);
        if (tool.inserts) {
            const QString text = QString::fromLatin1(tool.inserts);
            connect(button, &QToolButton::clicked, this,
                    [this, text] { insertToken(Edit1, workspace_.document().variant(), text); });
        }
        if (tool.name == std::string_view("ToolButton0") || tool.name == std::string_view("ButtonBorrar"))
            row->addSpacing(8);
    }
    connect(findChild<QToolButton*>("ButtonBorrar"), &QToolButton::clicked, Edit1, &QLineEdit::clear);
    connect(findChild<QToolButton*>("ButtonACEPTAR"), &QToolButton::clicked, this,
            &TFormEditorEcuaciones::ButtonACEPTARClick);
    row->addStretch(1);
}

void TFormEditorEcuaciones::enableCombining(bool enabled) {
    for (QWidget* widget : combining_)
        widget->setEnabled(enabled);
}

std::optional<PickedValue> TFormEditorEcuaciones::ask(int equation, const std::string& text, Building building) {
    equation_ = equation;
    working_.reset();
    Edit1->setText(toQ(text));
    Edit1->end(false);
    Edit1->setToolTip(QString());
    panel_->refill();
    panel_->setChoice(QString());
    Button1->setEnabled(false);
    enableCombining(building == Building::Equation);
    Edit1->setFocus();
    const bool accepted = exec() == QDialog::Accepted;
    enableCombining(true);
    if (!accepted || !working_) return std::nullopt;
    return working_;
}

void TFormEditorEcuaciones::ButtonACEPTARClick() {
    const std::string typed = toStd(Edit1->text());
    // The check books the equation's function blocks and element places now, before Aceptar: only
    // taking them tells whether the unit has room for the equation, and Aceptar is offered only for
    // an equation that fits. They stay with the equation number if the editor is then left; the
    // next check of its table judges the row again from its own text.
    const EquationCheck check = session_.bookEquation(equation_, typed);
    if (check.accepted) {
        // The field keeps what was typed; Aceptar hands over the canonical form.
        working_ = PickedValue{check.text, check.code};
        Button1->setEnabled(true);
        return;
    }
    Button1->setEnabled(false);
    if (check.selection) {
        const auto [start, length] = *check.selection;
        Edit1->setFocus();
        Edit1->setSelection(charactersIn(typed, 0, start), charactersIn(typed, start, length));
    }
    if (check.message) messages_.show(*check.message);
}

void TFormEditorEcuaciones::ButtonInsertarClick() {
    insertToken(Edit1, workspace_.document().variant(), panel_->choice() + ' ');
    panel_->clearSelections();
    panel_->setChoice(QString());
    panel_->box(0)->setFocus();
    panel_->statusBar()->clearMessage();
}

void TFormEditorEcuaciones::Edit1Change() {
    Button1->setEnabled(false);
    if (isVisible()) Edit1->setFocus();
}

void TFormEditorEcuaciones::Edit1DblClick(const QPoint& where) {
    const std::string word = toStd(Edit1->selectedText());
    const QString description = toQ(describeWord(workspace_.document(), workspace_.pickLists(), word));
    Edit1->setToolTip(description);
    QToolTip::showText(where, description, Edit1);
}

bool TFormEditorEcuaciones::event(QEvent* event) {
    // The long part of a hint goes where the main window shows every hint.
    if (event->type() == QEvent::StatusTip && parentWidget()) return QCoreApplication::sendEvent(parentWidget(), event);
    return QDialog::event(event);
}

bool TFormEditorEcuaciones::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit1) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
        ButtonACEPTARClick();
        return true;
    }
    case QEvent::FocusIn: {
        // Entering the field (not coming back to the window) puts the caret at its end with nothing
        // selected, also where the field itself would select all.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        static_cast<QObject*>(Edit1)->event(event);
        Edit1->end(false);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The field selects the word first; the description is of what it selected.
        static_cast<QObject*>(Edit1)->event(event);
        Edit1DblClick(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove:
        if (!Edit1->hasSelectedText()) Edit1->setToolTip(QString());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dorva::ui
