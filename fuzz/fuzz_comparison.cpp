// Feeds two arbitrary texts to the comparison, as "Comparar con archivo" meets a user's two files:
// the kept differences never pass the limit, and a text compared with itself has none.

#include "core/fileformat/ConfigComparison.h"
#include "core/text/Cp1252.h"
#include "core/text/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace dorva;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const Variant& variant = (data[0] & 1) ? Variant::dorva1() : Variant::dorva2();
    CompareOptions options;
    options.allGroups = data[0] & 2;
    options.limit = data[1] % 8; // small, so that inputs reach past it
    // The rest is the first text, a NUL, then the second text.
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t cut = std::min(rest.find('\0'), rest.size());
    const TextLines first = TextLines::split(cp1252ToUtf8(rest.substr(0, cut)));
    const TextLines second = TextLines::split(cp1252ToUtf8(rest.substr(std::min(cut + 1, rest.size()))));

    const Comparison comparison = compareConfigurations(variant, first, second, options);
    if (comparison.differences.size() > options.limit) std::abort();
    if (comparison.omitted > 0 && comparison.differences.size() != options.limit) std::abort();
    for (const ValueDifference& difference : comparison.differences)
        differenceLine(difference);
    if (comparison.omitted > 0) omittedLine(comparison.omitted);

    const Comparison self = compareConfigurations(variant, first, first, options);
    if (!self.differences.empty() || self.omitted != 0) std::abort();
    return 0;
}
