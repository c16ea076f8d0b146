#include "core/comm/ProgressText.h"

#include "core/text/Lines.h"

#include <cstdio>

namespace dorva {
namespace {
constexpr float kBitsPerCharacter = 11.0f;
}

std::optional<ProgressTexts> progressTexts(float elapsed, std::uint32_t count, bool transmitting,
                                           std::uint32_t sendTotal, char decimalSeparator) {
    if (elapsed <= 0.0f) return std::nullopt;
    char time[48], speed[48];
    std::snprintf(time, sizeof time, "%.0f", static_cast<double>(elapsed));
    std::snprintf(speed, sizeof speed, "%.2f", static_cast<double>(static_cast<float>(count) / elapsed * kBitsPerCharacter));
    ProgressTexts texts;
    texts.tiempo = std::string("Tiempo : ") + time + "s";
    texts.velocidad = "Velocidad : " + replaceFirst(speed, '.', decimalSeparator) + (transmitting ? " b/s\r\n" : " b/s");
    texts.caracteres = "Cantidad de caracteres : " + std::to_string(count);
    if (transmitting) texts.restan = "Restan : " + std::to_string(sendTotal);
    return texts;
}

} // namespace dorva
