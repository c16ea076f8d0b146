// Feeds arbitrary bytes to the records file reader as the viewer opens a file, then builds what the
// viewer shows of every record: its detail lines, its shown fields and the charts.

#include "core/records/CalendarNames.h"
#include "core/records/RecordDetail.h"
#include "core/records/RecordSeries.h"
#include "core/records/RecordsFile.h"
#include "core/text/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const RecordsFileContent content = readRecordsFile(cp1252ToUtf8(bytes), "fuzz.csv", [](const Message&) {});
    if (content.records && !content.valid) std::abort(); // records are only read from a valid file
    if (!content.records) return 0;
    for (std::size_t place = 0; place < content.records->size(); ++place) {
        const RecordRow row = content.records->row(place);
        recordDetailLines(row, separator, CalendarNames::spanish());
        for (std::size_t f = 0; f < kRecordFieldCount; ++f)
            shownField(row, static_cast<RecordField>(f), separator);
    }
    recordCharts(*content.records);
    return 0;
}
