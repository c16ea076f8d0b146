#pragma once
// The sections of the general report that list the rows of one table.

#include "core/document/ConfigDocument.h"
#include "core/document/TableId.h"
#include "core/reports/ReportDocument.h"

namespace dorva {

// Title, column header and one line per row that is correct (plain) or in error (its faulty parts
// in the error style); rows not configured are left out, and so is the whole section when no row
// remains. The mimic, analog input and coil sections keep their title in any case.
void writeTableSection(ReportDocument& report, const ConfigDocument& doc, TableId table);

} // namespace dorva
