#pragma once
// A scenario: a UTF-8 text of one command a line, run against the configuration's logic.
//   at MS                    the time runs on to MS ms from the start (never back)
//   set ID=0|1 ...           inputs set together, as equations write them
//   expect TARGET=0|1 ...    TARGET: #N (an equation number) or a row identifier unique in the program
//   expect-event ROW at MS   the record ROW fired at MS
// A line whose first non-blank character is # is a comment; blank lines are skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// A scenario is a few hundred lines; anything past this is no scenario.
inline constexpr std::size_t kMaxScenarioBytes = std::size_t{16} << 20;

// A name of the scenario: where it lies in Scenario::names.
struct ScenarioName {
    std::uint32_t offset = 0, size = 0;
};

struct ScenarioAssignment {
    ScenarioName name;
    bool value = false;
};

// Held compactly (no string or list of its own), so a scenario of millions of lines costs a few
// words a line.
struct ScenarioStep {
    enum class Kind : std::uint8_t { At, Set, Expect, ExpectEvent };
    Kind kind = Kind::At;
    int line = 0;
    std::int64_t timeMs = 0; // At, ExpectEvent
    std::uint32_t first = 0; // Set, Expect: the pairs' place in Scenario::pairs; ExpectEvent: the
    std::uint32_t count = 0; // record's name, one pair
};

struct ScenarioError {
    int line = 0;
    std::string reason; // Spanish; it quotes the text as written, so show it through errorLine
};

struct Scenario {
    std::vector<ScenarioStep> steps;
    std::vector<ScenarioAssignment> pairs;
    std::string names;                  // every name as written, one after another
    std::optional<ScenarioError> error; // the first fault; the steps before it are kept

    std::string_view name(ScenarioName n) const { return std::string_view(names).substr(n.offset, n.size); }
    std::span<const ScenarioAssignment> pairsOf(const ScenarioStep& step) const {
        return std::span(pairs).subspan(step.first, step.count);
    }
};

// Reads the commands; what only the configuration can judge (names, targets) is left to the run.
Scenario readScenario(std::string_view text);

} // namespace dorva
