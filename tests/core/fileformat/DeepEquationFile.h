#pragma once
// A configuration no unit could hold: a new document whose LED L01 keeps an equation code nested
// `depth` parentheses deep around IdA01, the shape that once ran every walk over an equation out of
// stack. The default depth makes a file of about 600 KB.

#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"

#include <cstddef>
#include <string>

namespace dorva::test {

inline constexpr std::size_t kDeepNesting = 50000;

// `depth` open parentheses, IdA01, `depth` close parentheses and the end triple.
inline std::string deepEquationCode(std::size_t depth = kDeepNesting) {
    std::string code;
    code.reserve(12 * depth + 12);
    for (std::size_t i = 0; i < depth; ++i)
        code += "6,0,1;";
    code += "0,0,0;";
    for (std::size_t i = 0; i < depth; ++i)
        code += "6,0,2;";
    return code + "7,0,0;";
}

inline Lines deepEquationLines(const Variant& variant, std::size_t depth = kDeepNesting) {
    ConfigDocument doc(variant);
    doc.leds.at("L01").field(col::led::code) = deepEquationCode(depth);
    return writeConfiguration(doc, false);
}

// Writes the file; false when it could not be written.
inline bool writeDeepEquationFile(const Variant& variant, const std::string& path, std::size_t depth = kDeepNesting) {
    return saveTextLines(path, deepEquationLines(variant, depth));
}

} // namespace dorva::test
