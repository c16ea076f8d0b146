#pragma once
// Reading #include lines, for the tests that guard what each part of the code may include.

#include <algorithm>
#include <string_view>

namespace dorva::test {

// The header named by an #include line, or empty.
inline std::string_view includedHeader(std::string_view line) {
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line[hash] != '#') return {};
    line.remove_prefix(hash + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.substr(0, 7) != "include") return {};
    line.remove_prefix(7);
    const auto open = line.find_first_of("<\"");
    if (open == std::string_view::npos) return {};
    line.remove_prefix(open + 1);
    return line.substr(0, line.find_first_of(">\""));
}

} // namespace dorva::test
