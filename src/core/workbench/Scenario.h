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
#include <string>
#include <string_view>
#include <vector>

namespace dorva {

// A scenario is a few hundred lines; anything past this is no scenario.
inline constexpr std::size_t kMaxScenarioBytes = std::size_t{16} << 20;

struct ScenarioAssignment {
    std::string name;
    bool value = false;
};

struct ScenarioStep {
    enum class Kind { At, Set, Expect, ExpectEvent };
    Kind kind = Kind::At;
    int line = 0;
    std::int64_t timeMs = 0;                 // At, ExpectEvent
    std::vector<ScenarioAssignment> pairs;   // Set, Expect
    std::string target;                      // ExpectEvent
};

struct ScenarioError {
    int line = 0;
    std::string reason; // Spanish
};

struct Scenario {
    std::vector<ScenarioStep> steps;
    std::optional<ScenarioError> error; // the first fault; the steps before it are kept
};

// Reads the commands; what only the configuration can judge (names, targets) is left to the run.
Scenario readScenario(std::string_view text);

} // namespace dorva
