/*
 * Checks the order of equation tokens and the TIMER delay. followsSyntax walks the tokens once:
 * each token is sorted into a class, its class is checked against the one before it, and an
 * open-parenthesis depth is kept along the way. A TIMER must be followed by its delay digits.
 * validTimerDelay then turns those digits into a millisecond count and holds it to the tick limit
 * through timerTicks.
 */
#include "core/logic/EquationSyntax.h"

#include "core/logic/TokenTable.h"

namespace dorva {
namespace {

// Start is the state before any token. Invalid is any token that has no place in an equation.
enum class Class { Start, Operand, AndOr, Not, Timer, Digit, Open, Close, Invalid };

Class classify(const Token& t) {
    if (isOperand(t)) return Class::Operand;
    switch (t.kind) {
    case kTokenOperator:
        if (t.index == kOperatorAnd || t.index == kOperatorOr) return Class::AndOr;
        if (t.index == kOperatorNot) return Class::Not;
        if (t.index == kOperatorTimer) return Class::Timer;
        return Class::Invalid;
    // A digit token whose index falls outside 0..9 is refused here, not left for the delay
    // arithmetic.
    case kTokenDigit: return t.index >= 0 && t.index <= 9 ? Class::Digit : Class::Invalid;
    case kTokenSeparator:
        if (t.index == kSeparatorOpen) return Class::Open;
        if (t.index == kSeparatorClose) return Class::Close;
        return Class::Invalid;
    default: return Class::Invalid;
    }
}

// What may follow each class; `ends` says whether the equation may end there.
bool mayFollow(Class before, Class next) {
    // A TIMER needs at least one digit. Digits may go on, or give way to what the TIMER binds. NOT
    // may not follow NOT. Only an operand or a close parenthesis may come before AND, OR or a
    // close parenthesis.
    switch (before) {
    case Class::Start:
    case Class::AndOr:
    case Class::Open:
        return next == Class::Operand || next == Class::Not || next == Class::Timer || next == Class::Open;
    case Class::Operand:
    case Class::Close: return next == Class::AndOr || next == Class::Close;
    case Class::Not: return next == Class::Operand || next == Class::Open;
    case Class::Timer: return next == Class::Digit;
    case Class::Digit: return next == Class::Digit || next == Class::Operand || next == Class::Open;
    default: return false;
    }
}

} // namespace

bool followsSyntax(std::span<const Token> tokens) {
    Class before = Class::Start;
    int depth = 0;
    for (const Token& t : tokens) {
        const Class next = classify(t);
        if (next == Class::Invalid || !mayFollow(before, next)) return false;
        if (next == Class::Open) ++depth;
        // A close parenthesis with no open one before it fails at once, even when later opens
        // would balance the count.
        if (next == Class::Close && --depth < 0) return false;
        before = next;
    }
    // Ending on NOT, TIMER, a digit or an open parenthesis fails, and so does any open parenthesis
    // left unclosed.
    return depth == 0 && (before == Class::Operand || before == Class::Close);
}

bool validTimerDelay(std::span<const Token> digits) {
    if (digits.empty() || digits.size() > kMaxTimerDigits) return false;
    long delay = 0;
    // Five digits give at most 99999, so the long cannot overflow. Example: 1000 ms gives
    // (20,000,000 + 20,496) / 40,992 = 488 ticks.
    for (const Token& d : digits) delay = delay * 10 + d.index;
    // With rounding, 67160 ms still gives 32767 ticks, while 67161 ms gives 32768 and is refused.
    return timerTicks(delay) <= kMaxTimerTicks;
}

long timerTicks(long delayMs) {
    // delay / 2.0496, rounded half up, in whole numbers: (2 * delay * 10000 + 20496) / (2 * 20496).
    return (2 * delayMs * 10000 + 20496) / (2 * 20496);
}

} // namespace dorva
