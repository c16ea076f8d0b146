#include "ui/records/RecordsChart.h"

#include "ui/records/RecordsPlot.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dorva::ui {

RecordsChart::RecordsChart(QWidget* parent) : QWidget(parent), skipped_(new QLabel) {
    setObjectName("RecordsChart");
    auto* grid = new QGridLayout;
    const std::array<std::pair<const char*, const char*>, 4> plots{{{"Corrientes de apertura", "A"},
                                                                     {"Tiempos de apertura", "ms"},
                                                                     {"Corrientes de cierre", "A"},
                                                                     {"Tiempos de cierre", "ms"}}};
    for (std::size_t i = 0; i < plots_.size(); ++i) {
        plots_[i] = new RecordsPlot(QString::fromUtf8(plots[i].first), plots[i].second);
        grid->addWidget(plots_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    skipped_->setObjectName("LabelMedicionesOmitidas");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(skipped_);
    showRecords({});
}

void RecordsChart::showRecords(const RecordTable& records) {
    charts_ = recordCharts(records);
    plots_[0]->setSeries(charts_.opening.currents);
    plots_[1]->setSeries(charts_.opening.times);
    plots_[2]->setSeries(charts_.closing.currents);
    plots_[3]->setSeries(charts_.closing.times);
    skipped_->setText(charts_.skipped == 0
                          ? QString()
                          : QStringLiteral("Se omitieron %1 mediciones fallidas (corrientes negativas o tiempos 255).")
                                .arg(charts_.skipped));
}

QString RecordsChart::skippedText() const { return skipped_->text(); }

} // namespace dorva::ui
