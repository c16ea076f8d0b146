/*
 * Formats the progress panels: whole seconds elapsed, the line speed in bits per second, the
 * characters moved and, only while transmitting, the remaining estimate.
 */
#include "core/comm/ProgressText.h"

#include "core/logic/fields/DecimalText.h"

#include <cmath>

namespace dorva {
namespace {

constexpr float kBitsPerCharacter = 11.0f;

// No decimals and four significant digits: exponent form from 10000 seconds on.
std::string wholeSeconds(double seconds, char separator) {
    // The 10000 limit is checked on the rounded value, so 9999.6 seconds already takes the
    // exponent form.
    const double whole = std::round(seconds);
    if (whole >= 10000) return formatExponent(seconds, 4, separator);
    return std::to_string(static_cast<long long>(whole));
}

// Two decimals and seven significant digits: exponent form from 10 000 000 on.
std::string bitsPerSecond(double speed, char separator) {
    // Adding 0.5 before the floor rounds to whole hundredths, halves upward: 12.345 b/s gives
    // 1234.5 + 0.5, floored to 1235 hundredths.
    return formatHundredths(std::floor(speed * 100 + 0.5), 7, separator);
}

} // namespace

std::optional<ProgressTexts> progressTexts(float elapsed, std::uint32_t count, bool transmitting,
                                           std::uint32_t sendTotal, char decimalSeparator) {
    // Also keeps the speed below from dividing by zero.
    if (elapsed <= 0.0f) return std::nullopt;
    // For example, 1000 characters in 2 seconds give 500 characters per second, times 11 bits,
    // which is 5500 b/s.
    const double speed = static_cast<double>(static_cast<float>(count) / elapsed * kBitsPerCharacter);
    ProgressTexts texts;
    texts.tiempo = "Tiempo : " + wholeSeconds(elapsed, decimalSeparator) + "s";
    texts.velocidad = "Velocidad : " + bitsPerSecond(speed, decimalSeparator) + (transmitting ? " b/s\r\n" : " b/s");
    texts.caracteres = "Cantidad de caracteres : " + std::to_string(count);
    if (transmitting) texts.restan = "Restan : " + std::to_string(sendTotal);
    return texts;
}

} // namespace dorva
