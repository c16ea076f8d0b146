#pragma once
// The checker: judges every row of every table, sets its check states and state icon, and keeps
// the unit's element pool.

#include "core/document/ConfigDocument.h"
#include "core/logic/ElementPool.h"
#include "core/logic/Interprete.h"

#include <optional>
#include <string_view>

namespace dorva {

enum ElementState : int {
    kStateCorrect = 0,
    kStateError = 1,
    kStateEmpty = 2,
    kStateRemoteAnalog = 3,
    kStateRemoteLevel = 4,
    kStateRemoteCommand = 5,
};

class Supervision {
public:
    Supervision(ConfigDocument& doc, Interprete& interpreter) : doc_(doc), interpreter_(interpreter) {}

    bool takeElements(int equation, int count) { return pool_.take(equation, count); }
    void resetPool() { pool_.clear(); }
    const ElementPool& pool() const { return pool_; }

    // Verdict on an equation text for its equation number: read, compile, take element places.
    // Given the row's stored code, a code that does not hold what the text reads as is faulty.
    int checkEquation(std::string_view text, int equation, std::optional<std::string_view> code = std::nullopt);
    int digitalInputVerdict(std::string_view text, std::optional<std::string_view> code = std::nullopt) const;
    int analogInputVerdict(std::string_view text, std::optional<std::string_view> code = std::nullopt) const;
    int commandVerdict(std::string_view text, std::optional<std::string_view> code = std::nullopt) const;
    static int presenceVerdict(std::string_view text);

    // One table by its code, or every table for the program's all-tables code and above.
    void checkTable(int code);

private:
    void checkLeds();
    void checkAnnunciator();
    void checkMimic();
    void checkMeasurement();
    void checkPowerOutputs();
    void checkMonostables();
    void checkWearBoard();
    void checkDigitalInputs();
    void checkDigitalOutputs();
    void checkAnalogInputs();
    void checkAnalogOutputs();
    void checkRemoteInputTypes();
    void checkRemoteInputAliases();
    void checkRemoteOutputTypes();
    void checkRemoteOutputAssociations();
    void checkWarnings();
    void checkMessages();
    void checkRecords();
    void checkManoeuvres();
    void checkCoil();
    void checkUserPasswords();

    void checkSignalTexts(Table& table, int (Variant::*equationOf)(int) const);
    void checkManoeuvreList(ManoeuvreOptions& list, int (Variant::*equationOf)(int) const);

    ConfigDocument& doc_;
    Interprete& interpreter_;
    ElementPool pool_;
};

} // namespace dorva
