#pragma once
// The syntax rules of an equation and the TIMER delay rule, on tokens without blanks.

#include "core/logic/EquationCode.h"

#include <span>

namespace dorva {

inline constexpr int kMaxTimerDigits = 5;
inline constexpr long kMaxTimerTicks = 32767;

// True when the tokens (blanks dropped, up to but not including the end token) form an equation:
// balanced parentheses, every token allowed after the one before it, an operand or a close
// parenthesis last. An empty list is no equation.
bool followsSyntax(std::span<const Token> tokens);

// The ticks of 2.0496 ms the unit counts for a delay in milliseconds, rounded half up.
long timerTicks(long delayMs);

// The delay digits of a TIMER: at most 5, and delay / 2.0496 ms, rounded half up, at most 32767 ticks.
bool validTimerDelay(std::span<const Token> digits);

} // namespace dorva
