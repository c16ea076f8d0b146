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

enum class Item { Value, And, Or, Not, Timer, BadTimer, Open, Close };

std::vector<Item> itemsOf(std::span<const Token> tokens) {
    std::vector<Item> items;
    items.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (isOperand(t)) {
            items.push_back(Item::Value);
        } else if (t.kind == kTokenOperator) {
            if (t.index != kOperatorTimer) {
                items.push_back(t.index == kOperatorAnd ? Item::And : t.index == kOperatorOr ? Item::Or : Item::Not);
                continue;
            }
            std::size_t end = i + 1;
            while (end < tokens.size() && tokens[end].kind == kTokenDigit) ++end;
            items.push_back(validTimerDelay(tokens.subspan(i + 1, end - i - 1)) ? Item::Timer : Item::BadTimer);
            i = end - 1;
        } else if (t.kind == kTokenSeparator) {
            items.push_back(t.index == kSeparatorOpen ? Item::Open : Item::Close);
        }
    }
    return items;
}

} // namespace

bool Interprete::take(BlockKind kind, int equation) {
    for (; firstFree_ < blocks_.size(); ++firstFree_)
        if (blocks_[firstFree_].owner == kFree) {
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

    // Reduce the innermost parenthesised group first (the one holding the first close), then the rest.
    std::vector<Item> items = itemsOf(tokens);
    auto reduce = [&](std::size_t begin, std::size_t end) -> int {
        for (std::size_t i = begin; i < end;) {
            const Item it = items[i];
            if (it == Item::BadTimer) return kCompileSyntaxError;
            if (it == Item::Not || it == Item::Timer) {
                if (!take(it == Item::Not ? BlockKind::Not : BlockKind::Timer, equation)) return kCompileNoBlocks;
                items.erase(items.begin() + static_cast<long>(i));
                --end;
                continue;
            }
            ++i;
        }
        for (std::size_t i = begin; i < end; ++i)
            if ((items[i] == Item::And || items[i] == Item::Or) &&
                !take(items[i] == Item::And ? BlockKind::And : BlockKind::Or, equation))
                return kCompileNoBlocks;
        items.erase(items.begin() + static_cast<long>(begin), items.begin() + static_cast<long>(end));
        items.insert(items.begin() + static_cast<long>(begin), Item::Value);
        return kCompiled;
    };
    for (;;) {
        const auto close = std::find(items.begin(), items.end(), Item::Close);
        if (close == items.end()) break;
        const auto open = std::find(std::make_reverse_iterator(close), items.rend(), Item::Open).base() - 1;
        const std::size_t at = static_cast<std::size_t>(open - items.begin());
        const std::size_t closeAt = static_cast<std::size_t>(close - items.begin());
        items.erase(items.begin() + static_cast<long>(closeAt));
        items.erase(items.begin() + static_cast<long>(at));
        const int result = reduce(at, closeAt - 1);
        if (result != kCompiled) return fail(result);
    }
    const int result = reduce(0, items.size());
    return result == kCompiled ? kCompiled : fail(result);
}

void Interprete::release(int equation) {
    for (std::size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].owner == equation) {
            blocks_[i].owner = kFree;
            firstFree_ = std::min(firstFree_, i);
        }
}

void Interprete::releaseAll() {
    blocks_.fill(Block{});
    firstFree_ = 0;
}

int Interprete::blocksOf(int equation) const {
    return static_cast<int>(std::count_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.owner == equation; }));
}

int Interprete::freeBlocks() const { return blocksOf(kFree); }

} // namespace dorva
