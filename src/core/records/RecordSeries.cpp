/*
 * Makes one pass over the table. It keeps records whose Tipo reads 0 or 1 and whose date and time
 * read, and adds a point for each phase's current and time that reads, counting those that do not.
 * Each phase series is then stably sorted by moment. drawnPoints thins one sorted series for the
 * screen, keeping each pixel column's extremes and one neighbour on either side of the visible
 * span.
 */
#include "core/records/RecordSeries.h"

#include "core/logic/fields/DecimalText.h"
#include "core/records/RecordDateTime.h"
#include "core/text/Lines.h"

#include <algorithm>

namespace dorva {
namespace {

// A time of 255 means not available. The Tipo values 0 and 1 mark opening and closing records.
constexpr long long kTimeNotAvailable = 255;
constexpr int kOpening = 0;
constexpr int kClosing = 1;

constexpr std::array<RecordField, 3> kCurrents{RecordField::Ir, RecordField::Is, RecordField::It};
constexpr std::array<RecordField, 3> kTimes{RecordField::Tr, RecordField::Ts, RecordField::Tt};

std::string_view fieldOf(const RecordFields& fields, RecordField field) {
    return fields[static_cast<std::size_t>(field)];
}

std::optional<double> current(const RecordFields& fields, RecordField field) {
    // Read with '.' whatever the user's separator, since the file holds '.'; shownField swaps it
    // only for display.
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
        // A record of any other Tipo, or whose Tipo is no number, is left out without being
        // counted.
        if (!kind || (*kind != kOpening && *kind != kClosing)) continue;
        const auto moment = recordMoment(fieldOf(row, RecordField::Fecha), fieldOf(row, RecordField::Hora));
        if (!moment) {
            ++charts.undated;
            continue;
        }
        OperationSeries& series = *kind == kOpening ? charts.opening : charts.closing;
        const auto nro = parseInteger(trimBlanks(fieldOf(row, RecordField::Nro)));
        const long long number = nro ? *nro : static_cast<long long>(place + 1);
        // Each phase gives two measurements, so one record can add up to 6 to skipped.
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
    // The list may be ordered by another column, so the points are sorted here. The sort is
    // stable, so points of equal moment keep list order, as PhaseSeries promises.
    for (OperationSeries* series : {&charts.opening, &charts.closing}) {
        sortByMoment(series->currents);
        sortByMoment(series->times);
    }
    return charts;
}

std::vector<std::size_t> drawnPoints(std::span<const double> times, std::span<const ChartPoint> points, double from,
                                     double to, int columns) {
    // A column count below 1 counts as one slice.
    const auto slices = static_cast<std::size_t>(std::max(columns, 1));
    // [begin, end) holds the times within [from, to]; first and last add one neighbour outside on
    // each side, when one exists.
    const auto begin = static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), from) - times.begin());
    const auto end = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), to) - times.begin());
    const std::size_t first = begin > 0 ? begin - 1 : begin;
    const std::size_t last = std::min(end + 1, times.size());
    std::vector<std::size_t> kept;
    // With 100 columns, up to 200 points are all kept as they are.
    if (last - first <= 2 * slices) {
        for (std::size_t i = first; i < last; ++i)
            kept.push_back(i);
        return kept;
    }
    if (first < begin) kept.push_back(first);
    const double width = (to - from) / static_cast<double>(slices);
    const auto sliceOf = [&](std::size_t i) {
        // Places a time in its slice; the clamp puts a time equal to `to` into the last slice.
        return std::min(static_cast<std::size_t>(std::max((times[i] - from) / width, 0.0)), slices - 1);
    };
    for (std::size_t i = begin; i < end;) {
        const std::size_t slice = sliceOf(i);
        std::size_t low = i, high = i, next = i;
        // Times ascend, so a slice's points are consecutive. The strict comparisons keep the
        // earliest place of the lowest and of the highest value.
        for (; next < end && sliceOf(next) == slice; ++next) {
            if (points[next].value < points[low].value) low = next;
            if (points[next].value > points[high].value) high = next;
        }
        // The lower place goes first, to keep time order. Values 3, 1, 5, 5, 2 at places 10 to 14
        // keep places 11 and 12.
        kept.push_back(std::min(low, high));
        if (low != high) kept.push_back(std::max(low, high));
        i = next;
    }
    if (end < last) kept.push_back(end);
    return kept;
}

} // namespace dorva
