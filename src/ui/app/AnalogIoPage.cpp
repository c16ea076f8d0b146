/*
 * Builds the analog I/O page as an inner notebook with two pages. The first page holds tabs: one
 * lists the analog inputs, the other holds a grid of option fields. The second page lists the
 * analog outputs. Each option field checks typed text with a core rule, and sends accepted text
 * through the page's apply path. Reload callbacks refresh the fields, and also hide the input tabs
 * when the document has no analog inputs.
 */
#include "ui/app/AnalogIoPage.h"

#include "core/editing/NominalCurrentEdit.h"
#include "core/logic/fields/DecimalPairField.h"
#include "core/logic/fields/PlainIntegerField.h"

#include "ui/app/PageTableListView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

namespace dorva::ui {

AnalogIoPage::AnalogIoPage(const ConfigDocument& doc, QWidget* parent)
    : ConfigPage("PageIOAnalogicas", QStringLiteral("Entradas Salidas Analógicas"), doc, parent) {
    addInnerNotebook("NotebookIOAnalog");
    // The tab widget is kept in a member so the reload callback below can show or hide it.
    inputTabs_ = addTabs(addInnerPage("PageEntradasAnalogicas"), "PageControlEntradasAnalogicas", 4400);
    addListView(addTab(inputTabs_, "TabSheetAlias", "Alias", 4500), "ListViewEntradasAnalogicas", &doc.analogInputs,
                {"Entrada", "Alias"}, 4500);
    QWidget* options = addTab(inputTabs_, "TabSheetOpcEntAnalog", "Opciones", 4700);
    auto* grid = new QGridLayout;
    using Keys = RuledField::Keys;
    // The separator is read once here, and each threshold rule captures this copy.
    const char sep = doc.decimalSeparator();
    // This is a reference into the document, so each rule run compares against the bound as it
    // stands at that moment, not as it was when the page was built.
    const AnalogInputOptions& thresholds = doc.analogOptions;
    addRuledField(
        grid, "EditINom", "Corriente Nominal :", {ValueId::NominalCurrent}, 4, Keys::Numeric,
        [](const std::string& t) { return checkPlainInteger(PlainIntegerField::NominalCurrent, t); },
        [this](const FieldResult& r) {
            // Nothing is applied when the text equals the stored nominal current. A changed text
            // goes through nominalCurrentEdit rather than a plain value edit.
            if (r.text != this->doc().analogOptions.nominalCurrent) apply(nominalCurrentEdit(this->doc(), r.text));
        });
    // rowCount() - 1 is the row addRuledField just filled, so the unit sits in column 2 beside
    // that field.
    grid->addWidget(new QLabel("A"), grid->rowCount() - 1, 2);
    addRuledField(grid, "EditIfIxInf", "Umb IfIx Inf:", {ValueId::IfIxLower}, 4, Keys::Numeric,
                  [&thresholds, sep](const std::string& t) {
                      // The lower threshold is checked against the current upper one, and the
                      // upper field below does the same against the lower one.
                      return checkPairLower(DecimalPair::IfIx, t, thresholds.ifIxUpper, sep);
                  });
    addLabel(grid, grid->rowCount() - 1, 2, "LabelLimIfIxInf",
             [](const ConfigDocument& d) { return d.labels.ifIxInf; });
    addRuledField(grid, "EditIfIxSup", "Umb IfIx Sup:", {ValueId::IfIxUpper}, 4, Keys::Numeric,
                  [&thresholds, sep](const std::string& t) {
                      return checkPairUpper(DecimalPair::IfIx, thresholds.ifIxLower, t, sep);
                  });
    addLabel(grid, grid->rowCount() - 1, 2, "LabelLimIfIxSup",
             [](const ConfigDocument& d) { return d.labels.ifIxSup; });
    // Column 3 takes the spare width so the fields stay packed on the left. Stretching an empty
    // row past the last pushes the grid to the top.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    // The cast relies on addTab giving every sheet a QVBoxLayout.
    static_cast<QBoxLayout*>(options->layout())->addLayout(grid);
    // The analog inputs exist only with a KNC-25 board; the board rebuild leaves their rows.
    onReload([this, &doc] { inputTabs_->setVisible(!doc.analogInputs.empty()); });

    // The outputs list hides itself while its table is empty.
    addListView(addInnerPage("PageSalidasAnalogicas"), "ListViewSalidasAnalogicas", &doc.analogOutputs,
                {"Salida", "Entrada Asociada"}, 4800)
        ->setHiddenWhenEmpty(true);
}

} // namespace dorva::ui
