// Feeds arbitrary bytes to the configuration reader, as Open does with any file a user picks.
// Beyond not crashing, a text once read and written must read and write back to itself.

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/text/Cp1252.h"
#include "core/text/TextLines.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Variant& variant = (data[0] & 1) ? Variant::dorva1() : Variant::dorva2();
    const char separator = (data[0] & 2) ? ',' : '.';
    const TextLines lines =
        TextLines::split(cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));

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
