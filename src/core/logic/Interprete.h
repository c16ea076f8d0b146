#pragma once
// The unit's logic engine as the configuration sees it: 300 function blocks, each free or owned by
// the equation number of the equation that uses it.

#include "core/common/Message.h"
#include "core/logic/EquationCode.h"
#include "core/variant/Variant.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace dorva {

enum CompileResult : int { kCompileSyntaxError = 0, kCompileEmpty = 2, kCompileNoBlocks = 3, kCompiled = 5 };
enum class BlockKind { And, Or, Not, Timer };

class Interprete {
public:
    struct Block {
        int owner = kFree;
        BlockKind kind = BlockKind::And;
    };
    static constexpr int kFree = -1;

    explicit Interprete(const Variant& variant)
        : variant_(&variant), spans_(static_cast<std::size_t>(std::max(variant.equationOwners, 0))) {}

    // Frees the blocks of `equation`, then books the blocks the code needs. A code of more than 60
    // triples is reported to `sink` and read up to its 60th.
    int compile(std::string_view code, int equation, const MessageSink& sink = {});
    // The same on tokens already decoded (blanks and end token may be present).
    int compileTokens(std::span<const Token> tokens, int equation);

    void release(int equation);
    void releaseAll();

    int blocksOf(int equation) const;
    int freeBlocks() const;
    const std::array<Block, kFunctionBlocks>& blocks() const { return blocks_; }

private:
    // Where an owner's blocks may lie: releasing looks there only, not through all 300.
    struct Span {
        std::size_t first = kFunctionBlocks;
        std::size_t last = 0; // one past
    };

    bool take(BlockKind kind, int equation);
    Span* spanOf(int equation); // none for numbers outside the program's owners

    const Variant* variant_;
    std::array<Block, kFunctionBlocks> blocks_{};
    std::vector<Span> spans_;
    std::size_t firstFree_ = 0; // every block before it is owned, so taking starts there
};

} // namespace dorva
