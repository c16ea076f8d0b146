#pragma once
// The parameters that tell the two programs apart. Every piece of code that differs between the
// current-generation and the first-generation program reads its value from here.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dorva {

enum class VariantId { Dorva2, Dorva1 };

// A built-in signal of the unit, usable as an equation operand.
struct PredefinedInput {
    std::string_view code;
    std::string_view description;
    enum class Needs { Nothing, Knp23, Knc25, HealthyCoil } needs;
    bool boardGroup; // counted in the shared input group of the function-block count
};

// The check codes of every table; -1 where the program has no such table.
struct TableCodes {
    int leds, annunciator, mimic, measurement, powerOutputs, monostables, wearBoard, digitalInputs,
        digitalOutputs, analogInputs, analogOutputs, remoteInputTypes, remoteInputAliases,
        remoteOutputTypes, remoteOutputAssociations, warnings, messages, records, manoeuvres, coil,
        userPasswords, all;
};

struct Variant {
    VariantId id;
    std::string_view programName;         // "Dorva2" / "Dorva1"
    std::string_view title;               // application title
    std::string_view windowTitlePrefix;   // title before the document name
    std::string_view versionText;         // written to the version group and the read-back tail
    std::string_view olderVersionText;    // the second text a file may carry
    std::string_view aboutFirstLine;      // the About box's first line, shown as it stands
    int maxKnpBoards;                     // KNP-23 boards the rack may hold
    bool knpPerSlot;                      // one KNP-23 store per slot, identifiers with a slot letter
    bool hasWearBoard;                    // the wear-calculation board and its group exist
    int remoteGroups;                     // remote input and output groups, letters from A
    int remoteLevelVariables;             // variables of a level or command remote group
    bool levelOutputIsEquation;           // a level remote output publishes an equation (else an input)
    std::span<const PredefinedInput> predefinedInputs;
    int equationOwners;                   // equation numbers 0 .. equationOwners - 1
    int commandEndKind;                   // kind of the closing pair of a command code
    std::span<const std::string_view> ledModes;
    TableCodes tableCodes;
    int tickLimitExtraTicks;              // device limit in µs = 256^w * t - t - extra
    std::string_view mimicSectionName;    // the mimic section of the reports

    std::string emptyCommandCode() const;
    char lastRemoteLetter() const { return static_cast<char>('A' + remoteGroups - 1); }
    // The predefined input number of a code, or -1.
    int predefinedIndex(std::string_view code) const;

    // Equation numbers, the owners of function blocks and element places. Slot and row count from 0;
    // output counts from 1. -1 where the program has no such equation.
    int powerOutputEquation(int slot, int output, bool suffixB) const;
    int digitalOutputEquation(int slot, int output) const;
    int messageEquation(int row) const;
    int warningEquation(int row) const;
    int ledEquation(int row) const;
    int recordEquation(int row) const;
    int openingManoeuvreEquation(int row) const;
    int closingManoeuvreEquation(int row) const;
    int mimicEquation(int row) const;
    int remoteOutputEquation(int row) const;

    static const Variant& dorva2();
    static const Variant& dorva1();
    // 1 or 2, as the command line and the build name the programs; nullptr for anything else.
    static const Variant* byNumber(int generation);
};

// The plain constants both programs share.
inline constexpr std::string_view kEmptyEquationCode = "7,0,0;";
inline constexpr std::string_view kEmptyInputCode = "2,0;";
inline constexpr int kDigitalSlots = 6;  // A .. F
inline constexpr int kAnalogSlots = 7;   // A .. G
inline constexpr int kFunctionBlocks = 300;
inline constexpr int kElementPlaces = 847;
inline constexpr int kMaxBoards = 7;

inline char slotLetter(int slot) { return static_cast<char>('A' + slot); }

} // namespace dorva
