#include "core/comm/ParityMarks.h"

namespace dorva {
namespace {
constexpr std::uint8_t kMark = 0xFF;

ParityMarks::Decoded one(LineEvent event) { return {{event, {}}, 1}; }
} // namespace

const char* lineDamageCause(LineDamage damage) {
    switch (damage) {
    case LineDamage::Marked:
        return "error de paridad o de trama en la línea";
    case LineDamage::Break:
        return "corte (break) en la línea";
    case LineDamage::Invalid:
        return "carácter 0xFF en la línea, que el equipo no envía";
    case LineDamage::None:
        break;
    }
    return "";
}

void ParityMarks::reset(bool marked) {
    marked_ = marked;
    state_ = State::Plain;
}

ParityMarks::Decoded ParityMarks::take(std::uint8_t raw) {
    switch (state_) {
    case State::Plain:
        if (raw != kMark) return one({raw});
        if (!marked_) return one({raw, LineDamage::Invalid});
        state_ = State::AfterFF;
        return {};
    case State::AfterFF:
        if (raw == 0x00) {
            state_ = State::AfterFF00;
            return {};
        }
        state_ = State::Plain;
        // A doubled 0xFF is a 0xFF received cleanly, and still one the unit does not send.
        if (raw == kMark) return one({raw, LineDamage::Invalid});
        // The port never leaves a 0xFF undoubled; should one come, the byte after it still counts.
        return {{LineEvent{kMark, LineDamage::Invalid}, LineEvent{raw}}, 2};
    case State::AfterFF00:
        state_ = State::Plain;
        return one({raw, raw == 0x00 ? LineDamage::Break : LineDamage::Marked});
    }
    return {};
}

} // namespace dorva
