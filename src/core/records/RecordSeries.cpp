#include "core/records/RecordSeries.h"

#include "core/logic/fields/DecimalText.h"
#include "core/records/RecordDateTime.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

constexpr long long kTimeNotAvailable = 255;
constexpr int kOpening = 0;
constexpr int kClosing = 1;

constexpr std::array<RecordField, 3> kCurrents{RecordField::Ir, RecordField::Is, RecordField::It};
constexpr std::array<RecordField, 3> kTimes{RecordField::Tr, RecordField::Ts, RecordField::Tt};

std::string_view fieldOf(const RecordFields& fields, RecordField field) {
    return fields[static_cast<std::size_t>(field)];
}

std::optional<double> current(const RecordFields& fields, RecordField field) {
    const auto value = parseDecimal(trimBlanks(fieldOf(fields, field)), '.');
    if (!value || *value < 0) return std::nullopt;
    return *value;
}

std::optional<double> time(const RecordFields& fields, RecordField field) {
    const auto value = parseInteger(trimBlanks(fieldOf(fields, field)));
    if (!value || *value < 0 || *value == kTimeNotAvailable) return std::nullopt;
    return static_cast<double>(*value);
}

void sortByMoment(PhaseSeries& series) {
    for (auto& phase : series)
        std::stable_sort(phase.begin(), phase.end(),
                         [](const ChartPoint& a, const ChartPoint& b) { return a.moment < b.moment; });
}

} // namespace

RecordCharts recordCharts(const RecordTable& records) {
    RecordCharts charts;
    for (std::size_t place = 0; place < records.size(); ++place) {
        const RecordFields row = recordFields(records.line(place));
        const auto kind = parseInteger(trimBlanks(fieldOf(row, RecordField::Tipo)));
        if (!kind || (*kind != kOpening && *kind != kClosing)) continue;
        const auto moment = recordMoment(fieldOf(row, RecordField::Fecha), fieldOf(row, RecordField::Hora));
        if (!moment) {
            ++charts.undated;
            continue;
        }
        OperationSeries& series = *kind == kOpening ? charts.opening : charts.closing;
        const auto nro = parseInteger(trimBlanks(fieldOf(row, RecordField::Nro)));
        const long long number = nro ? *nro : static_cast<long long>(place + 1);
        for (std::size_t phase = 0; phase < 3; ++phase) {
            if (const auto value = current(row, kCurrents[phase]))
                series.currents[phase].push_back({*moment, number, *value});
            else
                ++charts.skipped;
            if (const auto value = time(row, kTimes[phase]))
                series.times[phase].push_back({*moment, number, *value});
            else
                ++charts.skipped;
        }
    }
    for (OperationSeries* series : {&charts.opening, &charts.closing}) {
        sortByMoment(series->currents);
        sortByMoment(series->times);
    }
    return charts;
}

} // namespace dorva
