#include "core/logic/Interprete.h"

#include "core/logic/EquationSyntax.h"
#include "core/logic/TokenTable.h"

#include <algorithm>
#include <vector>

namespace dorva {
namespace {

// Input groups of the operands: one per KNT-21 slot, one for all KNP-23 inputs, one for the
// predefined inputs of the board group, one per remote input.
int inputGroups(std::span<const Token> tokens, const Variant& variant) {
    std::vector<long long> groups;
    groups.reserve(std::min<std::size_t>(tokens.size(), 16));
    for (const Token& t : tokens) {
        long long id = -1;
        switch (t.kind) {
        case kTokenKntInput: id = 1000LL + t.slot; break;
        case kTokenKnpInput: id = 1; break;
        case kTokenPredefined:
            if (t.index >= 0 && static_cast<std::size_t>(t.index) < variant.predefinedInputs.size() &&
                variant.predefinedInputs[static_cast<std::size_t>(t.index)].boardGroup)
                id = 2;
            break;
        case kTokenRemoteInput: id = (1LL << 40) + (static_cast<long long>(t.slot) << 20) + t.index; break;
        default: break;
        }
        if (id >= 0 && std::find(groups.begin(), groups.end(), id) == groups.end()) groups.push_back(id);
    }
    return static_cast<int>(groups.size());
}

// What the reduction does with a token: a NOT or TIMER binds the value after it, an AND or OR
// joins two values, parentheses open and close a group; operands and digits take nothing.
enum class Step { None, And, Or, Not, Timer, BadTimer, Open, Close };

Step stepOf(std::span<const Token> tokens, std::size_t& i) {
    const Token& t = tokens[i];
    if (t.kind == kTokenSeparator) return t.index == kSeparatorOpen ? Step::Open : Step::Close;
    if (t.kind != kTokenOperator) return Step::None;
    if (t.index != kOperatorTimer) return t.index == kOperatorAnd ? Step::And : t.index == kOperatorOr ? Step::Or : Step::Not;
    std::size_t end = i + 1;
    while (end < tokens.size() && tokens[end].kind == kTokenDigit) ++end;
    const bool valid = validTimerDelay(tokens.subspan(i + 1, end - i - 1));
    i = end - 1;
    return valid ? Step::Timer : Step::BadTimer;
}

} // namespace

bool Interprete::take(BlockKind kind, int equation) {
    for (; firstFree_ < blocks_.size(); ++firstFree_)
        if (blocks_[firstFree_].owner == kFree) {
            if (Span* span = spanOf(equation)) {
                span->first = std::min(span->first, firstFree_);
                span->last = std::max(span->last, firstFree_ + 1);
            }
            blocks_[firstFree_++] = Block{equation, kind};
            return true;
        }
    return false;
}

int Interprete::compile(std::string_view code, int equation, const MessageSink& sink) {
    const std::vector<Token> tokens = readEquationCode(code, sink);
    return compileTokens(tokens, equation);
}

int Interprete::compileTokens(std::span<const Token> all, int equation) {
    release(equation);
    if (equation < 0) return kCompileSyntaxError;
    // Tokens as read hold neither blanks nor the end as a rule: then they are used as they are.
    const auto skipped = [](const Token& t) {
        return t.kind == kTokenEnd || (t.kind == kTokenSeparator && t.index == kSeparatorBlank);
    };
    std::vector<Token> kept;
    std::span<const Token> tokens = all;
    if (std::any_of(all.begin(), all.end(), skipped)) {
        kept.reserve(all.size());
        for (const Token& t : all) {
            if (t.kind == kTokenEnd) break;
            if (!skipped(t)) kept.push_back(t);
        }
        tokens = kept;
    }
    if (tokens.empty()) return kCompileEmpty;
    if (!followsSyntax(tokens)) return kCompileSyntaxError;

    auto fail = [&](int result) {
        release(equation);
        return result;
    };
    for (int g = inputGroups(tokens, *variant_); g > 1; --g)
        if (!take(BlockKind::And, equation)) return fail(kCompileNoBlocks);

    // Groups are reduced in the order their close parentheses come, the whole expression last; in
    // each, every NOT and TIMER from left to right takes its block, then every AND and OR. The steps
    // of the open groups wait on a stack: a close takes those of the innermost group off its top.
    std::vector<Step> open;
    open.reserve(tokens.size());
    auto reduce = [&](std::size_t begin) -> int {
        for (std::size_t i = begin; i < open.size(); ++i) {
            const Step s = open[i];
            if (s == Step::BadTimer) return kCompileSyntaxError;
            if ((s == Step::Not || s == Step::Timer) && !take(s == Step::Not ? BlockKind::Not : BlockKind::Timer, equation))
                return kCompileNoBlocks;
        }
        for (std::size_t i = begin; i < open.size(); ++i) {
            const Step s = open[i];
            if ((s == Step::And || s == Step::Or) && !take(s == Step::And ? BlockKind::And : BlockKind::Or, equation))
                return kCompileNoBlocks;
        }
        return kCompiled;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Step step = stepOf(tokens, i);
        if (step == Step::None) continue;
        if (step != Step::Close) {
            open.push_back(step);
            continue;
        }
        const auto group = std::find(open.rbegin(), open.rend(), Step::Open).base(); // just after its open
        const std::size_t begin = static_cast<std::size_t>(group - open.begin());
        const int result = reduce(begin);
        if (result != kCompiled) return fail(result);
        open.resize(begin - 1); // the group and its open are done
    }
    const int result = reduce(0);
    return result == kCompiled ? kCompiled : fail(result);
}

Interprete::Span* Interprete::spanOf(int equation) {
    return equation >= 0 && static_cast<std::size_t>(equation) < spans_.size() ? &spans_[static_cast<std::size_t>(equation)]
                                                                                 : nullptr;
}

void Interprete::release(int equation) {
    Span* span = spanOf(equation);
    const std::size_t first = span ? span->first : 0, last = span ? span->last : blocks_.size();
    for (std::size_t i = first; i < last; ++i)
        if (blocks_[i].owner == equation) {
            blocks_[i].owner = kFree;
            firstFree_ = std::min(firstFree_, i);
        }
    if (span) *span = Span{};
}

void Interprete::releaseAll() {
    blocks_.fill(Block{});
    spans_.assign(spans_.size(), Span{});
    firstFree_ = 0;
}

int Interprete::blocksOf(int equation) const {
    return static_cast<int>(std::count_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.owner == equation; }));
}

int Interprete::freeBlocks() const { return blocksOf(kFree); }

} // namespace dorva
