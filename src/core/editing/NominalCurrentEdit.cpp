/*
 * Builds one edit that writes a new nominal current together with every measurement maximum it
 * changes.
 */
#include "core/editing/NominalCurrentEdit.h"

#include "core/logic/fields/MeasurementMaximum.h"

namespace dorva {

DocumentEdit nominalCurrentEdit(const ConfigDocument& doc, const std::string& nominalCurrent) {
    DocumentEdit edit = valueEdit({ValueId::NominalCurrent}, nominalCurrent);
    // The rewrite rule itself picks the rows; the edit writes what it wrote.
    ConfigDocument after = doc;
    after.analogOptions.nominalCurrent = nominalCurrent;
    rewriteMeasurementMaximums(after);
    // Only rows whose maximum text actually changed get a row edit, keyed by the row key, so
    // unchanged rows add nothing to the step.
    for (std::size_t r = 0; r < after.measurement.size(); ++r) {
        const Row& row = after.measurement.rows[r];
        const std::string& maximum = row.field(col::measurement::maximum);
        if (maximum != doc.measurement.rows[r].field(col::measurement::maximum))
            edit.rows.push_back({TableId::Measurement, row.key, {{col::measurement::maximum, maximum}}});
    }
    return edit;
}

} // namespace dorva
