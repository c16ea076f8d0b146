/*
 * Runs the stages in order, returns at the first failure and records what each stage gave; element
 * places are booked only after the code compiled.
 */
#include "core/logic/EquationAcceptance.h"

#include "core/logic/EquationParser.h"

namespace dorva {
namespace {
Message error(const char* text) { return Message{text, kTitleError, MessageIcon::Error}; }
} // namespace

EquationCheck acceptEquation(const ConfigDocument& doc, Interprete& interpreter, Supervision& checker, int equation,
                             std::string_view typed) {
    EquationCheck check;
    const ParsedEquation parsed = parseText(doc, typed);
    check.readResult = parsed.result;
    check.errorOffset = parsed.errorOffset;
    check.elements = parsed.elements;
    if (parsed.result == kParseTooManyTokens) {
        check.message = error(kMessageTooManyElements);
        return check;
    }
    if (parsed.result != kParseRead) {
        check.message = error(parsed.result == kParseNotRecognised ? kMessageNotRecognised : kMessageNotAvailable);
        // The error offset counts in the trimmed text, so the leading blanks are added back: for
        // typed "  A?" with offset 1 the selection starts at 3 and runs to the end. min keeps the
        // start inside the text.
        const std::size_t start = std::min(parsed.leadingTrimmed + parsed.errorOffset, typed.size());
        check.selection = std::pair{start, typed.size() - start};
        return check;
    }
    check.code = encodeEquation(parsed.tokens);
    // The text is rebuilt from the code to give the canonical spelling; the empty sink means
    // decoding reports nothing.
    check.text = decodeEquation(doc.variant(), check.code, {});
    check.compileResult = interpreter.compile(check.code, equation);
    if (*check.compileResult == kCompileSyntaxError) {
        check.message = error(kMessageSyntax);
        return check;
    }
    if (*check.compileResult == kCompileNoBlocks) {
        check.message = error(kMessageNoBlocks);
        return check;
    }
    if (!checker.takeElements(equation, parsed.elements)) {
        check.message = error(kMessageTooManyElements);
        return check;
    }
    check.accepted = true;
    return check;
}

} // namespace dorva
