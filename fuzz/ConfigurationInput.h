#pragma once
// Arbitrary bytes read as a configuration file: the first byte picks the program (bit 0: the first
// generation) and the decimal separator (bit 1: a comma), the rest is the file's text.

#include "core/text/Cp1252.h"
#include "core/text/TextLines.h"
#include "core/variant/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct ConfigurationInput {
    const dorva::Variant& variant;
    char separator;
    dorva::TextLines lines;
};

// `size` must be at least 1.
inline ConfigurationInput configurationInput(const std::uint8_t* data, std::size_t size) {
    using namespace dorva;
    return {(data[0] & 1) ? Variant::dorva1() : Variant::dorva2(), (data[0] & 2) ? ',' : '.',
            TextLines::split(cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)))};
}
