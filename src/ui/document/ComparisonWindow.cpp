/*
 * Shows value differences as a table with four columns: group, key and the two sides' values.
 * compareTexts keeps two texts and compares them with compareConfigurations, again each time the
 * all-groups box is toggled. showDifferences shows a comparison already made and hides that box,
 * since no texts are kept to compare again. Both end in fill, which also shows whether nothing
 * differs and how many differences were left out.
 */
#include "ui/document/ComparisonWindow.h"

#include "ui/platform/HelpTopics.h"
#include "ui/platform/QtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dorva::ui {

ComparisonWindow::ComparisonWindow(const Variant& variant, QWidget* parent)
    : QDialog(parent), variant_(variant), table_(new QTableWidget(0, 4)), none_(new QLabel("Sin diferencias")),
      more_(new QLabel),
      allGroups_(new QCheckBox("Comparar todos los grupos")) {
    setObjectName("ComparisonWindow");
    setHelpTopic(this, kTopicComparison);
    resize(900, 500);
    table_->setObjectName("TableDiferencias");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    none_->setObjectName("LabelSinDiferencias");
    more_->setObjectName("LabelMasDiferencias");
    allGroups_->setObjectName("CheckBoxTodosLosGrupos");
    allGroups_->setToolTip("También los grupos que solo guarda el archivo (alias, acceso, versión, vínculos)");
    // Toggling compares the kept texts again with the new option.
    connect(allGroups_, &QCheckBox::toggled, this, &ComparisonWindow::compare);
    auto* close = new QPushButton("&Cerrar");
    close->setObjectName("ButtonCerrar");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(none_);
    layout->addWidget(more_);
    auto* row = new QHBoxLayout;
    row->addWidget(allGroups_);
    row->addStretch();
    row->addWidget(close);
    layout->addLayout(row);
}

void ComparisonWindow::compareTexts(TextLines first, TextLines second, const QString& firstCaption,
                                    const QString& secondCaption, const QString& title) {
    first_ = std::move(first);
    second_ = std::move(second);
    table_->setHorizontalHeaderLabels({"Grupo", "Clave", firstCaption, secondCaption});
    setWindowTitle(title);
    setHelpTopic(this, kTopicComparison);
    allGroups_->show();
    compare();
}

void ComparisonWindow::showDifferences(const Comparison& comparison, const QString& firstCaption,
                                       const QString& secondCaption, const QString& title) {
    // The kept texts are cleared, and the box that would compare them is hidden below.
    first_ = {};
    second_ = {};
    table_->setHorizontalHeaderLabels({"Grupo", "Clave", firstCaption, secondCaption});
    setWindowTitle(title);
    // Shown for a transmission's read-back.
    setHelpTopic(this, kTopicVerification);
    allGroups_->hide();
    fill(comparison);
}

void ComparisonWindow::compare() {
    fill(compareConfigurations(variant_, first_, second_, CompareOptions{.allGroups = allGroups_->isChecked()}));
}

void ComparisonWindow::fill(const Comparison& comparison) {
    const std::vector<ValueDifference>& differences = comparison.differences;
    // The row count is set first and every row gets new items; for example, a table of 5 rows
    // filled with 2 differences ends with 2 rows.
    table_->setRowCount(static_cast<int>(differences.size()));
    int row = 0;
    for (const ValueDifference& d : differences) {
        const QStringList cells{toQ(d.group), toQ(d.key), toQ(shownValue(d, ComparedSide::First)),
                                toQ(shownValue(d, ComparedSide::Second))};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    table_->resizeColumnsToContents();
    none_->setVisible(differences.empty());
    // The text about left-out differences is always set, but shown only when some were left out.
    more_->setText(toQ(omittedLine(comparison.omitted)));
    more_->setVisible(comparison.omitted > 0);
}

} // namespace dorva::ui
