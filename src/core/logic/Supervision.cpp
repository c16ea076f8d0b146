/*
 * Judges every row of the configuration tables and writes the verdicts back into the rows: each
 * row gets an icon state, and one or more state columns hold the same numbers as decimal strings.
 * checkTable picks the table checkers through a table of member pointers, and each checker
 * combines the shared verdict helpers: equation, digital input, analog input, command and
 * presence. Of these helpers only checkEquation is not const. It compiles through the interpreter
 * and takes element places from the pool, so which equations were checked, and in what order,
 * decides what the pool holds. When a row carries a stored code, that code must agree with what
 * its text reads as, or the row is an error.
 */
#include "core/logic/Supervision.h"

#include "core/logic/CodeAgreement.h"
#include "core/logic/EquationOwners.h"
#include "core/logic/EquationParser.h"
#include "core/logic/PickCodes.h"
#include "core/logic/PickValidators.h"
#include "core/text/Lines.h"

#include <array>
#include <utility>

namespace dorva {
namespace {

// LED and measurement rows keep their second state in a column of its own after the first.
void put(Row& row, std::size_t column, int state) {
    // Grows the fields so that `column` exists, adding default-constructed fields between the old
    // end and it; fields already past `column` are kept.
    if (row.fields.size() <= column) row.fields.resize(column + 1);
    row.field(column) = std::to_string(state);
}

// Rows whose state is one verdict on one column, shown as their icon.
template <class Verdict>
void judgeEach(Table& table, std::size_t column, std::size_t stateColumn, Verdict verdict) {
    // The verdict gets the field's text, and its result is used both as the icon and as the value
    // of the state column.
    for (Row& row : table.rows) {
        row.icon = verdict(row.field(column));
        put(row, stateColumn, row.icon);
    }
}

// 1 if either is 1; else 2 if either is 2; else 0.
int worstOf(int a, int b) {
    // Error outranks empty, which outranks correct: worstOf(0, 2) is 2 and worstOf(2, 1) is 1. Any
    // value other than 1 or 2, the remote type states included, counts as correct.
    if (a == kStateError || b == kStateError) return kStateError;
    if (a == kStateEmpty || b == kStateEmpty) return kStateEmpty;
    return kStateCorrect;
}

// A failed read is an error. A read pick whose text is only blanks once trimmed is empty.
int pickVerdict(int readResult, std::string_view text) {
    if (readResult != kPickRead) return kStateError;
    return trimBlanks(text).empty() ? kStateEmpty : kStateCorrect;
}

// Only the first character decides. A type starting with 'N' gives 4, and an empty type or any
// other first character gives kStateEmpty.
int typeState(const std::string& type) {
    if (type.empty()) return kStateEmpty;
    switch (type.front()) {
    case 'A': return kStateRemoteAnalog;
    case 'M': return kStateRemoteCommand;
    case 'N': return kStateRemoteLevel;
    default: return kStateEmpty;
    }
}

// Built on typeState so the two can never disagree. An empty or unknown type gives nothing, and
// the remote checkers then skip that group.
std::optional<RemoteKind> kindOfType(const std::string& type) {
    switch (typeState(type)) {
    case kStateRemoteAnalog: return RemoteKind::Analog;
    case kStateRemoteCommand: return RemoteKind::Command;
    case kStateRemoteLevel: return RemoteKind::Level;
    default: return std::nullopt;
    }
}

// The stored code of an analog output row "Oa" + slot + output, in its slot store.
std::optional<std::string_view> analogOutputCodeOf(const ConfigDocument& doc, const std::string& key) {
    // Only a four-character key starting "Oa" qualifies, with a slot letter from 'A' and an output
    // digit from '1'. For example "OaB3" gives slot 1 and output 2, read from
    // stores.kna[1].inputCodes[2]. Any other key gives no code, so the verdict rests on the text
    // alone.
    if (key.size() != 4 || key.compare(0, 2, "Oa") != 0) return std::nullopt;
    const int slot = key[2] - 'A', output = key[3] - '1';
    if (slot < 0 || slot >= kAnalogSlots || output < 0 || output >= 6) return std::nullopt;
    return doc.stores.kna[static_cast<std::size_t>(slot)].inputCodes[static_cast<std::size_t>(output)];
}

} // namespace

// The steps run in order: parse, agreement with the stored code, compile, take element places.
// Failing any step returns before the next one, so an equation that compiles as empty returns
// kStateEmpty without taking places. Only a compiled equation with an agreeing code reaches the
// pool, and the pool refusing its element count makes it an error.
int Supervision::checkEquation(std::string_view text, int equation, std::optional<std::string_view> code) {
    const ParsedEquation parsed = parseText(doc_, text);
    if (parsed.result != kParseRead) return kStateError;
    // A damaged stored code is faulty like a text that does not read: the allocations stay as they are.
    if (code && !equationCodeAgrees(*code, parsed.tokens)) return kStateError;
    // The tokens compile as their code would: blanks and the end are skipped alike.
    const int compiled = interpreter_.compileTokens(parsed.tokens, equation);
    if (compiled == kCompileEmpty) return kStateEmpty;
    if (compiled != kCompiled) return kStateError;
    return pool_.take(equation, parsed.elements) ? kStateCorrect : kStateError;
}

// The code is compared against the one token read, or against no token when the pick holds none.
// It is compared only after a successful read; a failed read stays an error through pickVerdict.
int Supervision::digitalInputVerdict(std::string_view text, std::optional<std::string_view> code) const {
    const DigitalInputPick pick = readDigitalInput(doc_, text);
    if (pick.result == kPickRead && code &&
        !equationCodeAgrees(*code, pick.token ? std::span<const Token>(&*pick.token, 1) : std::span<const Token>()))
        return kStateError;
    return pickVerdict(pick.result, text);
}
int Supervision::analogInputVerdict(std::string_view text, std::optional<std::string_view> code) const {
    const AnalogInputPick pick = readAnalogInput(doc_, text);
    if (pick.result == kPickRead && code && !inputCodeAgrees(*code, pick.input)) return kStateError;
    return pickVerdict(pick.result, text);
}
int Supervision::commandVerdict(std::string_view text, std::optional<std::string_view> code) const {
    const CommandPick pick = readCommand(doc_, text);
    if (pick.result == kPickRead && code && !commandCodeAgrees(doc_.variant(), *code, pick.command)) return kStateError;
    return pickVerdict(pick.result, text);
}
// No trimming here, so a text of blanks counts as present. The display columns trim before
// calling.
int Supervision::presenceVerdict(std::string_view text) { return text.empty() ? kStateEmpty : kStateCorrect; }

void Supervision::checkTable(int code) {
    const TableCodes& c = doc_.variant().tableCodes;
    using Check = void (Supervision::*)();
    // A table code below zero means the variant lacks that table, and the loop skips it. In a full
    // check the tables run in this order, so the equation tables take element places in this order
    // too.
    const std::array<std::pair<int, Check>, 21> checks{{
        {c.leds, &Supervision::checkLeds},
        {c.annunciator, &Supervision::checkAnnunciator},
        {c.mimic, &Supervision::checkMimic},
        {c.measurement, &Supervision::checkMeasurement},
        {c.powerOutputs, &Supervision::checkPowerOutputs},
        {c.monostables, &Supervision::checkMonostables},
        {c.wearBoard, &Supervision::checkWearBoard},
        {c.digitalInputs, &Supervision::checkDigitalInputs},
        {c.digitalOutputs, &Supervision::checkDigitalOutputs},
        {c.analogInputs, &Supervision::checkAnalogInputs},
        {c.analogOutputs, &Supervision::checkAnalogOutputs},
        {c.remoteInputTypes, &Supervision::checkRemoteInputTypes},
        {c.remoteInputAliases, &Supervision::checkRemoteInputAliases},
        {c.remoteOutputTypes, &Supervision::checkRemoteOutputTypes},
        {c.remoteOutputAssociations, &Supervision::checkRemoteOutputAssociations},
        {c.warnings, &Supervision::checkWarnings},
        {c.messages, &Supervision::checkMessages},
        {c.records, &Supervision::checkRecords},
        {c.manoeuvres, &Supervision::checkManoeuvres},
        {c.coil, &Supervision::checkCoil},
        {c.userPasswords, &Supervision::checkUserPasswords},
    }};
    // A code at or above c.all runs every present table. Otherwise only the checker whose code
    // equals `code` runs; for example c.mimic runs checkMimic alone.
    for (const auto& [tableCode, check] : checks)
        if (tableCode >= 0 && (code >= c.all || code == tableCode)) (this->*check)();
}

void Supervision::checkLeds() {
    using namespace col::led;
    for (std::size_t r = 0; r < doc_.leds.size(); ++r) {
        Row& row = doc_.leds.rows[r];
        // The equation number comes from the variant by row index, so row r of the LED table
        // always uses LED equation r.
        const int equation = checkEquation(row.field(text), doc_.variant().ledEquation(static_cast<int>(r)), row.field(code));
        const int modeState = presenceVerdict(row.field(mode));
        put(row, state, equation);
        // The mode's presence goes in the column after the equation state, and the icon is the
        // worse of the two.
        put(row, state + 1, modeState);
        row.icon = worstOf(equation, modeState);
    }
}

void Supervision::checkAnnunciator() {
    using namespace col::annunciator;
    for (Row& row : doc_.annunciator.rows) {
        row.icon = digitalInputVerdict(row.field(text), row.field(code));
        put(row, state, row.icon);
    }
}

void Supervision::checkMimic() {
    using namespace col::mimic;
    for (std::size_t r = 0; r < doc_.mimic.size(); ++r) {
        Row& row = doc_.mimic.rows[r];
        row.icon = checkEquation(row.field(text), doc_.variant().mimicEquation(static_cast<int>(r)), row.field(code));
        put(row, state, row.icon);
    }
}

void Supervision::checkMeasurement() {
    using namespace col::measurement;
    for (Row& row : doc_.measurement.rows) {
        const int input = analogInputVerdict(row.field(text), row.field(code));
        const int maximumState = presenceVerdict(row.field(maximum));
        put(row, state, input);
        // The maximum's presence sits beside the analog input state, and the icon combines them
        // like the LED rows.
        put(row, state + 1, maximumState);
        row.icon = worstOf(input, maximumState);
    }
}

void Supervision::checkPowerOutputs() {
    using namespace col::powerOutput;
    for (Row& row : doc_.powerOutputs.rows) {
        const int command = commandVerdict(row.field(commandText), row.field(commandCode));
        put(row, commandState, command);
        const int equation =
            checkEquation(row.field(text), powerOutputEquationOf(doc_.variant(), row.key), row.field(code));
        put(row, state, equation);
        // An error in either part makes the row an error. Otherwise only an empty equation makes
        // it empty: a correct equation with an empty command is correct, and an empty equation
        // with a correct command is empty.
        row.icon = equation == kStateError || command == kStateError ? kStateError
                   : equation == kStateEmpty                          ? kStateEmpty
                                                                      : kStateCorrect;
    }
}

void Supervision::checkMonostables() {
    judgeEach(doc_.monostables, col::monostable::time, col::monostable::state, presenceVerdict);
}

void Supervision::checkWearBoard() {
    using namespace col::wearBoard;
    for (Row& row : doc_.wearBoard.rows) {
        const std::string& slot = row.field(letter);
        if (slot.empty())
            row.icon = kStateEmpty;
        else
            row.icon = slot.size() == 1 && doc_.boards.fitted(BoardKind::Knp23, slot[0] - 'A') ? kStateCorrect : kStateError;
        put(row, state, row.icon);
    }
}

void Supervision::checkDigitalInputs() {
    using namespace col::digitalInput;
    judgeEach(doc_.digitalInputs, filterTime, state, presenceVerdict);
    // The icon rests on the filter time alone, while the description's presence gets its own state
    // column without touching the icon.
    for (Row& row : doc_.digitalInputs.rows) put(row, descriptionState, presenceVerdict(row.field(description)));
}

void Supervision::checkDigitalOutputs() {
    using namespace col::digitalOutput;
    for (Row& row : doc_.digitalOutputs.rows) {
        const int equation = checkEquation(row.field(text), digitalOutputEquationOf(doc_.variant(), row.key), row.field(code));
        // Only the exact text "Cerrado" counts as correct; any other value counts as empty.
        const int value = row.field(defaultValue) == "Cerrado" ? kStateCorrect : kStateEmpty;
        put(row, state, equation);
        put(row, defaultState, value);
        // The row is empty only when both parts are empty, so an empty equation with default
        // "Cerrado" is correct.
        row.icon = equation == kStateError                              ? kStateError
                   : equation == kStateEmpty && value == kStateEmpty ? kStateEmpty
                                                                      : kStateCorrect;
    }
}

void Supervision::checkAnalogInputs() {
    judgeEach(doc_.analogInputs, col::analogInput::alias, col::analogInput::state, presenceVerdict);
}

void Supervision::checkAnalogOutputs() {
    using namespace col::analogOutput;
    for (Row& row : doc_.analogOutputs.rows) {
        // The stored code comes from the slot store through the row key, not from a field of the
        // row.
        row.icon = analogInputVerdict(row.field(text), analogOutputCodeOf(doc_, row.key));
        put(row, state, row.icon);
    }
}

void Supervision::checkRemoteInputTypes() {
    // These icons take the remote type states 3 to 5, not only 0 to 2.
    judgeEach(doc_.remoteInputTypes, col::remoteInput::type, col::remoteInput::state, typeState);
}

void Supervision::checkRemoteInputAliases() {
    // Group g is the g-th row of the type table. A group with no known type is skipped, and its
    // entries keep their previous states.
    for (std::size_t g = 0; g < doc_.remoteInputTypes.size(); ++g) {
        const auto kind = kindOfType(doc_.remoteInputTypes.rows[g].field(col::remoteInput::type));
        if (!kind) continue;
        for (RemoteEntry& entry : doc_.remoteInputAliases(*kind, static_cast<int>(g)))
            entry.state = std::to_string(presenceVerdict(entry.value));
    }
}

void Supervision::checkRemoteOutputTypes() {
    judgeEach(doc_.remoteOutputTypes, col::remoteOutput::type, col::remoteOutput::state, typeState);
}

void Supervision::checkRemoteOutputAssociations() {
    const Variant& v = doc_.variant();
    for (std::size_t g = 0; g < doc_.remoteOutputTypes.size(); ++g) {
        const int group = static_cast<int>(g);
        const auto kind = kindOfType(doc_.remoteOutputTypes.rows[g].field(col::remoteOutput::type));
        if (!kind) continue;
        for (RemoteEntry& entry : doc_.remoteOutputAssociations(*kind, group)) {
            int verdict = kStateEmpty;
            // The stored value is the code: it is decoded to text and then judged against that
            // same code. An analog group reads as an analog input, and a level group reads as a
            // full equation only when the variant says so, taking the group's element places.
            // Command groups, and level groups otherwise, read as a digital input.
            if (*kind == RemoteKind::Analog)
                verdict = analogInputVerdict(decodeInputCode(v, entry.value, {}), entry.value);
            else if (*kind == RemoteKind::Level && v.levelOutputIsEquation)
                verdict = checkEquation(decodeEquation(v, entry.value, {}), v.remoteOutputEquation(group), entry.value);
            else
                verdict = digitalInputVerdict(decodeEquation(v, entry.value, {}), entry.value);
            entry.state = std::to_string(verdict);
        }
    }
}

// Warnings and messages both use the warning column layout. The display is trimmed, so a display
// of blanks is empty.
void Supervision::checkSignalTexts(Table& table, int (Variant::*equationOf)(int) const) {
    using namespace col::warning;
    for (std::size_t r = 0; r < table.size(); ++r) {
        Row& row = table.rows[r];
        row.icon = checkEquation(row.field(text), (doc_.variant().*equationOf)(static_cast<int>(r)), row.field(code));
        put(row, state, row.icon);
        put(row, displayState, presenceVerdict(trimBlanks(row.field(display))));
    }
}

void Supervision::checkWarnings() { checkSignalTexts(doc_.warnings, &Variant::warningEquation); }
void Supervision::checkMessages() { checkSignalTexts(doc_.messages, &Variant::messageEquation); }

void Supervision::checkRecords() {
    using namespace col::record;
    for (std::size_t r = 0; r < doc_.records.size(); ++r) {
        Row& row = doc_.records.rows[r];
        const int equation =
            checkEquation(row.field(text), doc_.variant().recordEquation(static_cast<int>(r)), row.field(code));
        const int command = commandVerdict(row.field(commandText), row.field(commandCode));
        put(row, state, equation);
        put(row, commandState, command);
        put(row, displayState, presenceVerdict(trimBlanks(row.field(display))));
        // Unlike the power outputs, either part being correct makes the row correct, and it is
        // empty only when both are empty. An empty equation with a correct command is correct.
        row.icon = equation == kStateError || command == kStateError       ? kStateError
                   : equation == kStateCorrect || command == kStateCorrect ? kStateCorrect
                                                                            : kStateEmpty;
    }
}

void Supervision::checkManoeuvreList(ManoeuvreOptions& list, int (Variant::*equationOf)(int) const) {
    using namespace col::manoeuvre;
    for (std::size_t r = 0; r < list.equations.size(); ++r) {
        Row& row = list.equations.rows[r];
        row.icon = checkEquation(row.field(text), (doc_.variant().*equationOf)(static_cast<int>(r)), row.field(code));
        put(row, state, row.icon);
    }
    // Each list has one contact, judged as a digital input and kept as a decimal string beside the
    // equation rows.
    list.contactState = std::to_string(digitalInputVerdict(list.contactText, list.contactCode));
}

void Supervision::checkManoeuvres() {
    // Opening runs first, so its equations take element places before those of closing.
    checkManoeuvreList(doc_.opening, &Variant::openingManoeuvreEquation);
    checkManoeuvreList(doc_.closing, &Variant::closingManoeuvreEquation);
}

void Supervision::checkCoil() {
    using namespace col::coil;
    for (Row& row : doc_.coilInputs.rows) {
        row.icon = digitalInputVerdict(row.field(text), row.field(code));
        put(row, state, row.icon);
    }
}

void Supervision::checkUserPasswords() {
    using namespace col::user;
    for (Row& row : doc_.users.rows) {
        row.icon = kStateCorrect;
        for (const Row& other : doc_.users.rows)
            if (other.key != row.key && other.field(password) == row.field(password)) row.icon = kStateError;
        put(row, state, row.icon);
    }
}

} // namespace dorva
