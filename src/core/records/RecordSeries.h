#pragma once
// What the records charts plot: for the opening and for the closing records, the three phase
// currents and the three phase operating times against the record number. Failed measurements
// (a negative current, a time of 255, a value that is no number) are left out and counted.

#include "core/records/RecordTable.h"

#include <array>
#include <vector>

namespace dorva {

struct ChartPoint {
    double x = 0;       // the record number, or its place in the list when Nro is no number
    double value = 0;
    bool operator==(const ChartPoint&) const = default;
};

// One per phase R, S, T.
using PhaseSeries = std::array<std::vector<ChartPoint>, 3>;

struct OperationSeries {
    PhaseSeries currents;   // amperes
    PhaseSeries times;      // milliseconds
};

struct RecordCharts {
    OperationSeries opening;
    OperationSeries closing;
    int skipped = 0;        // failed measurements left out
};

// The records in list order.
RecordCharts recordCharts(const RecordTable& records);

} // namespace dorva
