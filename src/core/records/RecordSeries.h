#pragma once
// What the records charts plot: for the opening and for the closing records, the three phase
// currents and the three phase operating times against the record's date and time. Failed
// measurements (a negative current, a time of 255, a value that is no number) are left out and
// counted, and so are the records whose date or time cannot be read.

#include "core/records/RecordTable.h"

#include <array>
#include <span>
#include <vector>

namespace dorva {

struct ChartPoint {
    long long moment = 0; // the record's date and time, as recordMoment gives it
    long long number = 0; // the record number, or its place in the list (from 1) when Nro is no number
    double value = 0;
    bool operator==(const ChartPoint&) const = default;
};

// One per phase R, S, T, each in time order (records of the same moment in list order).
using PhaseSeries = std::array<std::vector<ChartPoint>, 3>;

struct OperationSeries {
    PhaseSeries currents; // amperes
    PhaseSeries times;    // milliseconds
};

struct RecordCharts {
    OperationSeries opening;
    OperationSeries closing;
    int skipped = 0; // failed measurements left out
    int undated = 0; // openings and closings left out for their date or time
};

// The records in list order.
RecordCharts recordCharts(const RecordTable& records);

// The places of the points of one phase worth drawing when the time span [from, to] is drawn
// across `columns` pixel columns: `times` are the points' times on the plot (ascending, one per
// point). Every point of the span when there are at most two a column; otherwise, in each
// column's slice, its lowest and its highest value, in time order, so the line keeps every peak a
// screen can show. The last point before the span and the first after it are kept too, so the
// line runs on to the plot's edges.
std::vector<std::size_t> drawnPoints(std::span<const double> times, std::span<const ChartPoint> points, double from,
                                     double to, int columns);

} // namespace dorva
