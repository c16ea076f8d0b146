#pragma once
// What the port delivers, turned back into the unit's bytes and the damage the line did to them.
// With parity checked the port marks what it could not receive cleanly (termios PARMRK): a byte
// with a parity or framing error arrives as 0xFF 0x00 byte, a break as 0xFF 0x00 0x00, and a data
// byte 0xFF is doubled. A mark may be split across two reads, so the decoder carries it over.
// The unit never sends 0xFF: one that arrives, undoubled or after undoing the doubling, is damage.

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorva {

enum class LineDamage : std::uint8_t {
    None,
    Marked,  // a byte received with a parity or framing error
    Break,   // the line held in break (or a NUL received with an error: the port marks both alike)
    Invalid, // a 0xFF, which the unit never sends
};

// In the user's words, for a message: "error de paridad o de trama en la línea", ...
const char* lineDamageCause(LineDamage damage);

// One thing the unit sent: a data or control byte, or damage in its place.
struct LineEvent {
    std::uint8_t byte = 0;
    LineDamage damage = LineDamage::None;

    bool operator==(const LineEvent&) const = default;
};

class ParityMarks {
public:
    // What one byte from the port comes to: nothing while a mark or a doubling is incomplete, one
    // event, or two when an undoubled 0xFF is followed by an ordinary byte.
    struct Decoded {
        std::array<LineEvent, 2> events{};
        std::size_t count = 0;
    };

    // `marked`: the port marks damage and doubles 0xFF (parity checked); otherwise bytes come as sent.
    explicit ParityMarks(bool marked = false) : marked_(marked) {}
    // A new port: forgets a mark left incomplete by the last one.
    void reset(bool marked);

    Decoded take(std::uint8_t raw);

private:
    enum class State : std::uint8_t { Plain, AfterFF, AfterFF00 };
    bool marked_;
    State state_ = State::Plain;
};

} // namespace dorva
