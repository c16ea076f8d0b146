// Feeds arbitrary bytes to the configuration reader, as Open does with any file a user picks.
// Beyond not crashing, a text once read and written must read and write back to itself.

#include "ConfigurationInput.h"
#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto [variant, separator, lines] = configurationInput(data, size);

    checkFileVersion(variant, lines);
    SystemInformation info;
    readSystemInformation(lines, "fuzz", info, {});

    ConfigDocument doc(variant, separator);
    readConfiguration(doc, lines, ReadFeedback{});
    const Lines once = writeConfiguration(doc, false);

    ConfigDocument again(variant, separator);
    readConfiguration(again, once, ReadFeedback{});
    if (writeConfiguration(again, false) != once) std::abort();
    return 0;
}
