/*
 * Builds the supervision page as three inner pages: numeric parameters with limit labels and an
 * alias field, the opening and closing manoeuvre columns, and the coil inputs with their filter
 * time. The field rules read the other field of their pair from the document at check time, so
 * each bound follows the current values. Manoeuvre equations, timing contacts and coil inputs are
 * edited through dialogs whose results go to the session as single edits. Radio choices go through
 * applyValue, and an onReload closure redraws each manoeuvre column from the document.
 */
#include "ui/app/SupervisionPage.h"

#include "core/logic/fields/CountField.h"
#include "core/logic/fields/DecimalPairField.h"
#include "core/logic/fields/DisplayText.h"
#include "core/logic/fields/TimeField.h"
#include "ui/app/PageTableListView.h"
#include "ui/app/ProgramDialogs.h"
#include "ui/app/ReadOnlyChoices.h"
#include "ui/app/StateIcons.h"
#include "ui/document/DocumentSession.h"
#include "ui/editing/ClickLabel.h"
#include "ui/editing/TFormEditorEcuaciones.h"
#include "ui/editing/TFormSeleccEntradasDigitales.h"
#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

#include <array>

namespace dorva::ui {
namespace {

using Text = std::function<std::string(const ConfigDocument&)>;

// Turns a LimitLabels member pointer into a text getter that reads doc.labels each time it is
// called, so the label always shows the current document's limit.
Text label(std::string LimitLabels::*text) {
    return [text](const ConfigDocument& d) { return d.labels.*text; };
}

// Copies any range of C strings into a QStringList in order, for example {"a", "b"} gives two
// items.
QStringList items(const auto& texts) {
    QStringList list;
    for (const char* text : texts)
        list << toQ(text);
    return list;
}

// The widgets of one manoeuvre side, each name written out so a search finds it here.
struct ManoeuvreWidgetNames {
    const char* heading;
    const char* equations;
    const char* timeLimit;
    const char* startEdge;
    const char* carriageCheck;
    const char* contactButton;
    const char* contact;
    const char* contactEdge;
};
// Index 0 is the opening side and index 1 the closing side, the same numbers addManoeuvre
// receives. selectRow looks up the contact labels as "StaticTextContacto" plus "Apertura" or
// "Cierre", so these two names must keep that form.
constexpr std::array<ManoeuvreWidgetNames, 2> kManoeuvreWidgets{{
    {"<b>Apertura</b>", "ListViewEcuManApertura", "EditTLimiteApertura", "RadioGroupFlancoInicioApertura",
     "RadioGroupPosicionCarroApertura", "ToolButtonMedTA", "StaticTextContactoApertura",
     "RadioGroupFlancoEntradaApertura"},
    {"<b>Cierre</b>", "ListViewEcuManCierre", "EditTLimiteCierre", "RadioGroupFlancoInicioCierre",
     "RadioGroupPosicionCarroCierre", "ToolButtonMedTC", "StaticTextContactoCierre", "RadioGroupFlancoEntradaCierre"},
}};

} // namespace

SupervisionPage::SupervisionPage(const ConfigDocument& doc, const PageEditing& editing, QWidget* parent)
    : ConfigPage("PageSupervision", QStringLiteral("Supervisión"), doc, parent), pageEditing_(editing) {
    addInnerNotebook("NotebookSupervision");

    QWidget* parameters = addInnerPage("PanelBkgrParametros");
    setHelpTopic(parameters, 7900);
    auto* grid = new QGridLayout;
    using Keys = RuledField::Keys;
    // The separator is read once, when the page is built, and captured by value in the decimal
    // rules.
    const char sep = doc.decimalSeparator();
    const Variant& variant = doc.variant();
    // p refers into the document, so each paired rule compares against the other field's current
    // value. For example, N is checked against whatever ncc holds at that moment.
    const SupervisionParameters& p = doc.supervision;
    struct FieldRow {
        const char* name;
        const char* caption;
        ValueId value;
        int width;
        const char* limitName;
        std::string LimitLabels::*limit;
        RuledField::Rule rule;
    };
    // The rules cross-check pairs: N with Ncc, In with Icc, and the lower discrepancy threshold
    // with the upper one. checkPairLower takes the typed text as the lower value, and
    // checkPairUpper takes it as the upper value.
    const FieldRow rows[] = {
        {"EditNumberN", "N :", ValueId::SupervisionN, 6, "LabelLimN", &LimitLabels::n,
         [&p](const std::string& t) { return checkCountN(t, p.ncc); }},
        {"EditNcc", "Ncc :", ValueId::SupervisionNcc, 3, "LabelLimNcc", &LimitLabels::ncc,
         [&p](const std::string& t) { return checkCountNcc(t, p.n); }},
        {"EditIn", "In :", ValueId::SupervisionIn, 5, "LabelLimIn", &LimitLabels::in,
         [&p, sep](const std::string& t) { return checkPairLower(DecimalPair::Current, t, p.icc, sep); }},
        {"EditIcc", "Icc :", ValueId::SupervisionIcc, 6, "LabelLimIcc", &LimitLabels::icc,
         [&p, sep](const std::string& t) { return checkPairUpper(DecimalPair::Current, p.in, t, sep); }},
        {"EditTAmax", "TAmax :", ValueId::SupervisionTaMax, 4, "LabelLimTAmax", &LimitLabels::taMax,
         [&doc, &variant = variant](const std::string& t) {
             // The bound is derived from the opening side's time limit through manoeuvreMaxTicks,
             // so changing that limit moves the bound TAmax is checked against.
             return checkTimeField(variant, manoeuvreMaxTicks(doc.opening.timeLimit), t);
         }},
        {"EditTCmax", "TCmax :", ValueId::SupervisionTcMax, 4, "LabelLimTCmax", &LimitLabels::tcMax,
         [&doc, &variant = variant](const std::string& t) {
             // Same as TAmax, but the bound follows the closing side's time limit.
             return checkTimeField(variant, manoeuvreMaxTicks(doc.closing.timeLimit), t);
         }},
        {"EditUmbDiscInf", "Umb Disc Inf:", ValueId::SupervisionUmbDiscInf, 4, "LabelLimUDInf", &LimitLabels::udInf,
         [&p, sep](const std::string& t) { return checkPairLower(DecimalPair::Discrepancy, t, p.umbDiscSup, sep); }},
        {"EditUmbDiscSup", "Umb Disc Sup:", ValueId::SupervisionUmbDiscSup, 4, "LabelLimUDSup", &LimitLabels::udSup,
         [&p, sep](const std::string& t) { return checkPairUpper(DecimalPair::Discrepancy, p.umbDiscInf, t, sep); }},
        {"EditTmDisc", "Tm Disc :", ValueId::SupervisionTmDisc, 5, "LabelLimTmDisc", nullptr,
         [&variant = variant](const std::string& t) { return checkTimeField(variant, kDiscrepancyTimeTicks, t); }},
    };
    for (const auto& row : rows) {
        addRuledField(grid, row.name, row.caption, {row.value}, row.width, Keys::Numeric, row.rule);
        // A null limit member gives a fixed caption instead of a document label. Only Tm Disc has
        // one.
        if (row.limit)
            addLabel(grid, grid->rowCount() - 1, 2, row.limitName, label(row.limit));
        else
            addLabel(grid, grid->rowCount() - 1, 2, row.limitName,
                     [](const ConfigDocument&) { return "ms (0 .. 99999)"; });
    }
    auto* aliasGroup = new QGroupBox("Alias");
    auto* aliasGrid = new QGridLayout(aliasGroup);
    addRuledField(aliasGrid, "EditAlias", "", {ValueId::SupervisionAlias}, kAliasWidth, Keys::Text,
                  [](const std::string& t) { return checkDisplayText(t, kAliasWidth); });
    aliasGrid->setColumnStretch(2, 1); // the field stands at the left of its box
    // The alias box spans the first three columns of a new row below the parameter fields.
    grid->addWidget(aliasGroup, grid->rowCount(), 0, 1, 3);
    grid->setColumnStretch(3, 1);
    // The stretch in the row after the last keeps the fields at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);
    static_cast<QBoxLayout*>(parameters->layout())->addLayout(grid);

    QWidget* manoeuvres = addInnerPage("PanelBkgrManiobras");
    setHelpTopic(manoeuvres, 6);
    auto* sides = new QHBoxLayout;
    static_cast<QBoxLayout*>(manoeuvres->layout())->addLayout(sides);
    // Side 0 builds the left column, for opening, and side 1 the right column, for closing.
    for (int side : {0, 1}) {
        auto* column = new QWidget(manoeuvres);
        new QVBoxLayout(column);
        sides->addWidget(column);
        addManoeuvre(column, side);
    }

    coilTabs_ = addTabs(addInnerPage("PageBobina"), "PageControlBobina", 9000);
    addListView(addTab(coilTabs_, "TabSheetEntradas", "Entradas", 9100), "ListViewEntBobina", &doc.coilInputs,
                {"Nombre", "Valor"})
        ->setRowEditor([this](int row) { ListViewEntBobinaClick(row); });
    QWidget* filter = addTab(coilTabs_, "TabSheetFiltro", "Filtro", 9300);
    auto* filterGrid = new QGridLayout;
    // The filter time uses the variant's time check with kCoilFilterTicks as its bound.
    addRuledField(filterGrid, "EditNumberFiltroBobina", "Tiempo", {ValueId::CoilFilterTime}, 4, Keys::Numeric,
                  [&variant = variant](const std::string& t) { return checkTimeField(variant, kCoilFilterTicks, t); });
    filterGrid->addWidget(new QLabel("ms"), 0, 2);
    filterGrid->setColumnStretch(3, 1);
    filterGrid->setRowStretch(1, 1);
    static_cast<QBoxLayout*>(filter->layout())->addLayout(filterGrid);
}

void SupervisionPage::addManoeuvre(QWidget* page, int sideNumber) {
    const ManoeuvreWidgetNames& names = kManoeuvreWidgets.at(static_cast<std::size_t>(sideNumber));
    // The member pointer picks doc().opening or doc().closing. Because the reload closure captures
    // the pointer rather than a reference, it reads the document again on every reload.
    ManoeuvreOptions ConfigDocument::*manoeuvre = sideNumber == 0 ? &ConfigDocument::opening : &ConfigDocument::closing;
    auto* heading = new QLabel(names.heading, page);
    page->layout()->addWidget(heading);
    addListView(page, names.equations, &(doc().*manoeuvre).equations,
                {QStringLiteral("Opción"), QStringLiteral("Ecuación")})
        ->setRowEditor([this, sideNumber](int row) { editManoeuvreEquation(sideNumber, row); });
    auto* limitGroup = new QGroupBox(QStringLiteral("Tiempo límite"), page);
    auto* grid = new QGridLayout(limitGroup);
    // The side number doubles as the index of every ValueRef this column writes, so 0 addresses
    // the opening side and 1 the closing side.
    const int index = sideNumber;
    const Variant& variant = doc().variant();
    addRuledField(grid, names.timeLimit, "", {ValueId::ManoeuvreTimeLimit, index}, 4, RuledField::Keys::Numeric,
                  [&variant = variant](const std::string& t) { return checkTimeField(variant, kTimeLimitTicks, t); });
    grid->addWidget(new QLabel("ms (0 .. 2000)"), 0, 2);
    grid->setColumnStretch(3, 1);
    page->layout()->addWidget(limitGroup);

    auto* startEdge = makeRadioGroup(names.startEdge, "Flanco de inicio", items(kManoeuvreEdges), page);
    auto* carriage = makeRadioGroup(names.carriageCheck, QStringLiteral("Verificar posición carro"),
                                    items(kCarriageCheckItems), page);
    auto* contactGroup = new QGroupBox("Contacto", page);
    auto* contactLayout = new QVBoxLayout(contactGroup);
    auto* contactRow = new QHBoxLayout;
    auto* button = new QToolButton(contactGroup);
    button->setObjectName(names.contactButton);
    button->setText("Entrada:");
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* contact = new ClickLabel(names.contact, contactGroup);
    contact->setMinimumWidth(120);
    contactRow->addWidget(button);
    contactRow->addWidget(contact, 1);
    contactLayout->addLayout(contactRow);
    // The button and the contact label both open the same contact dialog for this side.
    connect(button, &QToolButton::clicked, this, [this, sideNumber] { editTimingContact(sideNumber); });
    connect(contact, &ClickLabel::clicked, this, [this, sideNumber] { editTimingContact(sideNumber); });
    auto* contactEdge =
        makeRadioGroup(names.contactEdge, QStringLiteral("Flanco de activación"), items(kManoeuvreEdges), contactGroup);
    contactLayout->addWidget(contactEdge);
    // Each radio group writes its chosen index as a decimal string to its own value id for this
    // side, for example "1" when the second item is chosen.
    for (const auto& [group, value] : {std::pair{startEdge, ValueId::ManoeuvreStartEdge},
                                       std::pair{carriage, ValueId::ManoeuvreCarriageCheck},
                                       std::pair{contactEdge, ValueId::ManoeuvreContactEdge}})
        onChoice(group, [this, ref = ValueRef{value, index}](int chosen) {
            applyValue(ref, std::to_string(chosen));
        });
    for (QWidget* w :
         {static_cast<QWidget*>(startEdge), static_cast<QWidget*>(carriage), static_cast<QWidget*>(contactGroup)})
        page->layout()->addWidget(w);
    static_cast<QBoxLayout*>(page->layout())->addStretch(1);
    // Redraws the column's widgets from the document on every reload. The contact label and button
    // icon change only here, after the session applies an edit.
    onReload([this, manoeuvre, startEdge, carriage, button, contact, contactEdge] {
        const ManoeuvreOptions& m = doc().*manoeuvre;
        showChoice(startEdge, m.startEdge);
        showChoice(carriage, m.carriageCheck);
        // The checker's verdict on the contact's input is the button's state image.
        button->setIcon(StateIcons::icon(StateIcons::stateOf(m.contactState)));
        contact->setText(toQ(m.contactText));
        showChoice(contactEdge, m.contactEdge);
    });
}

void SupervisionPage::editManoeuvreEquation(int side, int position) {
    using namespace col::manoeuvre;
    // Side 0 edits the opening table and any other side the closing one. The equation number comes
    // from the matching variant call for the row position.
    const TableId table = side == 0 ? TableId::OpeningManoeuvres : TableId::ClosingManoeuvres;
    const Row& row = tableOf(doc(), table).rows.at(static_cast<std::size_t>(position));
    const Variant& v = doc().variant();
    const int equation = side == 0 ? v.openingManoeuvreEquation(position) : v.closingManoeuvreEquation(position);
    const auto accepted = pageEditing_.dialogs.editorEcuaciones->ask(equation, row.field(text));
    if (!accepted) return;
    // Text and code go into one rowEdit, so the change is a single session step.
    pageEditing_.session.apply(rowEdit(v, table, row.key, {{text, accepted->text}, {code, accepted->code}}));
}

void SupervisionPage::editTimingContact(int side) {
    const ManoeuvreOptions& m = side == 0 ? doc().opening : doc().closing;
    // Cancelling the dialog leaves the document unchanged.
    const auto picked = pageEditing_.dialogs.seleccEntradasDigitales->ask(m.contactText, 3);
    if (!picked) return;
    // The text edit is built with the variant's manoeuvres table code. The contact code is
    // appended to the same edit, so text and code change in one apply.
    DocumentEdit edit = valueEdit({ValueId::ManoeuvreContactText, side}, picked->text,
                                  {doc().variant().tableCodes.manoeuvres});
    edit.values.push_back({{ValueId::ManoeuvreContactCode, side}, picked->code});
    pageEditing_.session.apply(edit);
}

void SupervisionPage::ListViewEntBobinaClick(int position) {
    using namespace col::coil;
    const Row& row = doc().coilInputs.rows.at(static_cast<std::size_t>(position));
    // The coil input is picked with the same digital-input dialog as the timing contacts, starting
    // from the row's current text.
    const auto picked = pageEditing_.dialogs.seleccEntradasDigitales->ask(row.field(text), 3);
    if (!picked) return;
    // Text and code are written together as one rowEdit on the coil input row.
    pageEditing_.session.apply(
        rowEdit(doc().variant(), TableId::CoilInputs, row.key, {{text, picked->text}, {code, picked->code}}));
}

} // namespace dorva::ui
