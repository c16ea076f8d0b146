/*
 * Parses scenario text into compact steps, one command a line. readScenario drops a leading byte
 * order mark, rejects text over kMaxScenarioBytes, and then hands each line to a LineReader. The
 * reader appends steps to the Scenario and writes every name end to end into Scenario::names, so
 * each pair refers to its name only by offset and size. The first faulty line records the error
 * and stops the reading, and the steps read before it stay in place.
 */
#include "core/workbench/Scenario.h"

#include "core/workbench/LogicSimulator.h"
#include "core/text/LineWalk.h"
#include "core/text/Utf8.h"

namespace dorva {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Splits on runs of spaces and tabs only; for example "  set A=1\tB=0" gives "set", "A=1", "B=0".
// The views point into the line, so they live no longer than it does.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Whole milliseconds, digits only, within the simulated span.
std::optional<std::int64_t> timeOf(std::string_view word) {
    // With at most 14 digits the value stays below 10^14, so the loop can't overflow int64 before
    // the range check.
    if (word.empty() || word.size() > 14) return std::nullopt;
    std::int64_t t = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        t = t * 10 + (c - '0');
    }
    if (t > kMaxSimulatedMs) return std::nullopt;
    return t;
}

// Walks the line one code point at a time; readCodePoint moves pos on, and a bad sequence rejects
// the whole line.
bool validUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (!readCodePoint(text, pos)) return false;
    return true;
}

class LineReader {
public:
    explicit LineReader(Scenario& scenario) : scenario_(scenario) {}

    // False once the line is a fault.
    bool read(int number, std::string_view line) {
        // Kept so that fail can tag the error with the line being read.
        number_ = number;
        if (!validUtf8(line)) return fail("el texto no es UTF-8 válido");
        const auto words = wordsOf(line);
        // A first word starting with # makes the whole line a comment, even when there is no blank
        // after the #.
        if (words.empty() || words[0].front() == '#') return true;
        const std::string_view command = words[0];
        if (command == "at") {
            if (words.size() != 2) return fail("se espera «at MS»");
            const auto t = timeOf(words[1]);
            if (!t) return fail("tiempo no válido: " + std::string(words[1]));
            // Only at lines are ordered: the same time again is allowed, an earlier one is a
            // fault; expect-event times are not compared with lastTime_.
            if (*t < lastTime_) return fail("el tiempo retrocede: " + std::string(words[1]) + " < " + std::to_string(lastTime_));
            lastTime_ = *t;
            return add(ScenarioStep{ScenarioStep::Kind::At, number, *t});
        }
        if (command == "set" || command == "expect") {
            if (words.size() < 2) return fail("se espera «" + std::string(command) + " NOMBRE=0|1 ...»");
            // The step is built before its pairs are added, so first is the index that the first
            // pair is about to get and count is the number of words after the command.
            const ScenarioStep step{command == "set" ? ScenarioStep::Kind::Set : ScenarioStep::Kind::Expect, number, 0,
                                    pairCount(), static_cast<std::uint32_t>(words.size() - 1)};
            for (std::size_t w = 1; w < words.size(); ++w) {
                const std::size_t eq = words[w].find('=');
                // eq == 0 rejects an empty name such as "=1"; a name may itself hold further '='
                // signs only before the first one.
                if (eq == std::string_view::npos || eq == 0) return fail("se espera NOMBRE=0|1: " + std::string(words[w]));
                const std::string_view value = words[w].substr(eq + 1);
                if (value != "0" && value != "1") return fail("valor no válido (0 o 1): " + std::string(words[w]));
                addPair(words[w].substr(0, eq), value == "1");
            }
            return add(step);
        }
        if (command == "expect-event") {
            if (words.size() != 4 || words[2] != "at") return fail("se espera «expect-event REGISTRO at MS»");
            const auto t = timeOf(words[3]);
            if (!t) return fail("tiempo no válido: " + std::string(words[3]));
            // An expect-event step has exactly one pair: the record's name, with the value true.
            const ScenarioStep step{ScenarioStep::Kind::ExpectEvent, number, *t, pairCount(), 1};
            addPair(words[1], true);
            return add(step);
        }
        return fail("orden desconocida: " + std::string(command));
    }

private:
    bool add(const ScenarioStep& step) {
        scenario_.steps.push_back(step);
        return true;
    }
    std::uint32_t pairCount() const { return static_cast<std::uint32_t>(scenario_.pairs.size()); }
    void addPair(std::string_view name, bool value) {
        // The offset is the length of names before the append; for example, after "A" a name "BC"
        // is held as offset 1, size 2.
        const ScenarioName held{static_cast<std::uint32_t>(scenario_.names.size()),
                                static_cast<std::uint32_t>(name.size())};
        scenario_.names += name;
        scenario_.pairs.push_back({held, value});
    }
    bool fail(std::string reason) {
        scenario_.error = ScenarioError{number_, std::move(reason)};
        return false;
    }

    Scenario& scenario_;
    int number_ = 0;
    std::int64_t lastTime_ = 0;
};

} // namespace

Scenario readScenario(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte order mark some editors write
    Scenario scenario;
    // Names are held by 32-bit places in the text's own size; the callers load far less.
    if (text.size() > kMaxScenarioBytes) {
        scenario.error = ScenarioError{0, "el escenario pasa de 16 MiB"};
        return scenario;
    }
    LineReader reader(scenario);
    int number = 0;
    bool reading = true;
    // Once a line fails, reading stays false: later lines are still counted but never parsed, so
    // the error keeps the first fault.
    forEachLine(text, [&](std::string_view line) {
        ++number;
        if (reading) reading = reader.read(number, line);
    });
    return scenario;
}

} // namespace dorva
