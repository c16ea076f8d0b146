/*
 * Tests the general edit path on a Workspace with one KNT-21 board: applyEdit, its undo and redo,
 * refusals, and stored values reached through ValueRef. Each case builds its edit as a dialog
 * would, and the equation editor books element places in the checker's pool before the edit is
 * applied. Comparisons therefore use an Outcome snapshot of the document, those places and the
 * error-free flag. Undo is an edit of its own, and applying the undo of an undo is expected to
 * redo the change.
 */
#include "../logic/LogicFixture.h"

#include "core/editing/DocumentEdit.h"
#include "core/logic/EquationAcceptance.h"
#include "core/reports/ErrorReportHook.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

using namespace test;

// A workspace with a KNT-21 in slot A, checked as Open leaves it.
struct Fitted {
    explicit Fitted(const Variant& v) : ws(v, ',') {
        installErrorReport(ws);
        ws.document().boards = boardsOf({{KNT, 'A'}});
        ws.rebuildBoards();
    }
    ConfigDocument& doc() { return ws.document(); }
    // What the equation editor hands back on Aceptar, booking as it does.
    std::pair<std::string, std::string> accepted(int equation, const std::string& typed) {
        // acceptEquation normalises the typed text and books the equation's places. A refused
        // equation fails the calling test through EXPECT_TRUE, but its text and code are still
        // returned.
        const EquationCheck check = acceptEquation(doc(), ws.interpreter(), ws.checker(), equation, typed);
        EXPECT_TRUE(check.accepted) << typed;
        return {check.text, check.code};
    }
    Workspace ws;
};

// What an edit leaves behind that a later step could tell apart.
struct Outcome {
    // Holds a copy of the whole document, so a snapshot is unaffected by later edits.
    explicit Outcome(Workspace& ws)
        : doc(ws.document()), places(ws.checker().pool().places()), errorFree(ws.errorFree()) {}
    ConfigDocument doc;
    std::array<int, kElementPlaces> places;
    bool errorFree;
    bool operator==(const Outcome& o) const { return doc == o.doc && places == o.places && errorFree == o.errorFree; }
};

// Each case sets the document up, then builds its edit the way a dialog would (the equation
// editor books element places before the edit is applied).
struct EditCase {
    const char* name;
    // Builds the edit on the given fixture and may book places there, so it runs once per fixture.
    std::function<DocumentEdit(Fitted&)> make;
    // Optional set-up run before any snapshot; by default it does nothing.
    std::function<void(Fitted&)> prepare = [](Fitted&) {};
};

const EditCase kEditCases[]{
    {"LedEquationAndMode",
     [](Fitted& f) {
         // The LED equation number comes from the Variant, so the same case books a different
         // equation in each program.
         const auto [text, code] = f.accepted(f.doc().variant().ledEquation(2), "IdA01 & IdA02");
         return rowEdit(f.doc().variant(), TableId::Leds, "L03",
                        {{col::led::text, text}, {col::led::mode, "Anunciador"}, {col::led::code, code}});
     }},
    {"FaultyWarningEquation",
     [](Fitted& f) {
         // An operand without its board: the row turns faulty and the error-free flag goes.
         return rowEdit(f.doc().variant(), TableId::Warnings, "ADV01",
                        {{col::warning::text, "IdD01 "}, {col::warning::code, "0,3,0;7,0,0;"}});
     }},
    {"RecordCommandCell",
     [](Fitted& f) {
         // Record rows take a 20-character display, padded with spaces like the default.
         return rowEdit(f.doc().variant(), TableId::Records, "R05",
                        {{col::record::display, "Apertura            "}, {col::record::edgeIndex, "2"}});
     }},
    {"OpeningContact",
     [](Fitted& f) {
         // Manoeuvre contact text and code are separate values; the manoeuvre table code is passed
         // along with the text.
         DocumentEdit edit =
             valueEdit({ValueId::ManoeuvreContactText, 0}, "IdA03 ", {f.doc().variant().tableCodes.manoeuvres});
         edit.values.push_back({{ValueId::ManoeuvreContactCode, 0}, "0,0,2;7,0,0;"});
         return edit;
     }},
    {"BoardRemoved",
     [](Fitted&) {
         return boardsEdit(boardsOf({{KNS, 'B'}}));
     },
     [](Fitted& f) {
         f.doc().stores.knt[0].inputs[4].description = "Interruptor";
         f.ws.rebuildBoards();
     }},
};

class EditSteps : public ::testing::TestWithParam<std::tuple<const Variant*, EditCase>> {};

TEST_P(EditSteps, UndoGivesBackTheStartAndRedoTheChangeAlone) {
    const Variant& v = *std::get<0>(GetParam());
    const EditCase& c = std::get<1>(GetParam());

    // The first fixture applies the edit once to give the expected changed Outcome. Both the
    // applied and the redone state of the second fixture are compared against it.
    Fitted alone(v);
    c.prepare(alone);
    const AppliedEdit once = applyEdit(alone.ws, c.make(alone));
    EXPECT_FALSE(once.changes.empty());
    const Outcome changed(alone.ws);

    Fitted f(v);
    c.prepare(f);
    // The start snapshot is taken before make, so any places make books must be released by the
    // undo for the comparison to hold.
    const Outcome start(f.ws);
    const DocumentEdit edit = c.make(f);
    const AppliedEdit applied = applyEdit(f.ws, edit);
    EXPECT_EQ(Outcome(f.ws), changed);
    const AppliedEdit undone = applyEdit(f.ws, applied.undo);
    EXPECT_EQ(Outcome(f.ws), start);
    // Undo must report the same rows and values as the edit it reverses.
    EXPECT_EQ(undone.changes.rows, applied.changes.rows);
    EXPECT_EQ(undone.changes.values, applied.changes.values);
    // Applying the undo's undo is the redo: it must return to the changed outcome and produce the
    // same undo as the first application.
    const AppliedEdit redone = applyEdit(f.ws, undone.undo);
    EXPECT_EQ(Outcome(f.ws), changed);
    EXPECT_EQ(redone.undo, applied.undo);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, EditSteps,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kEditCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->programName) + "_" +
                                    std::get<1>(info.param).name;
                         });

class EditPath : public ::testing::TestWithParam<const Variant*> {};

TEST_P(EditPath, RowEditWritesItsColumnsChecksItsTableAndSaysWhichRows) {
    Fitted f(*GetParam());
    const Variant& v = f.doc().variant();
    int checks = 0;
    // Counts the checks run after the edit and forces the flag true, so the test sees exactly one
    // check and the flag as the handler left it.
    f.ws.afterCheck.subscribe([&](Workspace& ws) {
        ++checks;
        ws.setErrorFree(true);
    });
    const auto [text, code] = f.accepted(v.warningEquation(3), "IdA01 #  IdA02");
    // Acceptance collapses the double space and ends the text with a space.
    EXPECT_EQ(text, "IdA01 # IdA02 ");
    const AppliedEdit applied = applyEdit(f.ws, rowEdit(v, TableId::Warnings, "ADV04",
                                                        {{col::warning::text, text},
                                                         {col::warning::display, "ABC" + std::string(16, ' ')},
                                                         {col::warning::code, code}}));
    const Row& row = f.doc().warnings.at("ADV04");
    EXPECT_EQ(row.field(col::warning::text), text);
    EXPECT_EQ(row.field(col::warning::code), code);
    EXPECT_EQ(row.icon, kStateCorrect);
    EXPECT_EQ(row.field(col::warning::state), "0");
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(f.ws.errorFree());
    // ADV04 is reported as row 3 of the warnings table, with no stored values changed.
    EXPECT_EQ(applied.changes.rows, (std::vector<RowRef>{{TableId::Warnings, 3}}));
    EXPECT_TRUE(applied.changes.values.empty());
    EXPECT_TRUE(applied.changes.touches(TableId::Warnings));
    EXPECT_FALSE(applied.changes.touches(TableId::Messages));
    // The undo carries the warnings table code as the table to check again.
    EXPECT_EQ(applied.undo.checks, (std::vector<int>{v.tableCodes.warnings}));
}

TEST_P(EditPath, WritingTheSameValuesAgainChangesNothing) {
    Fitted f(*GetParam());
    // Copies the first LED row and writes its own three fields back; unchanged values must yield
    // an empty change set.
    const Row row = f.doc().leds.rows[0];
    const AppliedEdit applied = applyEdit(f.ws, rowEdit(f.doc().variant(), TableId::Leds, row.key,
                                                        {{col::led::text, row.field(col::led::text)},
                                                         {col::led::mode, row.field(col::led::mode)},
                                                         {col::led::code, row.field(col::led::code)}}));
    EXPECT_TRUE(applied.changes.empty());
}

TEST_P(EditPath, RefusesCheckerColumnsUnknownRowsAndMixedBoardEditsWritingNothing) {
    Fitted f(*GetParam());
    const Variant& v = f.doc().variant();
    // Full copy, used to compare the parts each refused edit could have touched.
    const ConfigDocument before = f.doc();
    const auto refused = [&](const DocumentEdit& edit) {
        EXPECT_THROW(applyEdit(f.ws, edit), std::logic_error);
        EXPECT_EQ(f.doc().leds, before.leds);
        EXPECT_EQ(f.doc().mimicOptions, before.mimicOptions);
        EXPECT_EQ(f.doc().boards, before.boards);
    };
    // The second row writes the state column, which must be refused even though the first row is
    // valid; nothing from either row may be written.
    DocumentEdit stateToo = rowEdit(v, TableId::Leds, "L01", {{col::led::text, "V "}});
    stateToo.rows.push_back({TableId::Leds, "L02", {{col::led::state, "0"}}});
    refused(stateToo);
    // L99 is not an LED key.
    refused(rowEdit(v, TableId::Leds, "L99", {{col::led::text, "V "}}));
    // A value edit carrying a second value is also expected to throw and leave the mimic options
    // as they were.
    DocumentEdit valueToo = valueEdit({ValueId::MimicTitle}, "Bay");
    valueToo.values.push_back({{ValueId::MimicDiagram1}, "yes"});
    EXPECT_THROW(applyEdit(f.ws, valueToo), std::logic_error);
    EXPECT_EQ(f.doc().mimicOptions, before.mimicOptions);
    // Mixes a board change with a row edit in one edit.
    DocumentEdit mixed = boardsEdit({});
    mixed.rows = rowEdit(v, TableId::Leds, "L01", {{col::led::text, "V "}}).rows;
    refused(mixed);
}

TEST_P(EditPath, ValuesReadBackAsWrittenAndLabelsFollowTheirValue) {
    Fitted f(*GetParam());
    ConfigDocument& doc = f.doc();
    const std::vector<ValueRef> values = allValues(doc);
    // Per remote variable: the input's alias and the output's association, each with its state.
    const int remoteVariables = doc.variant().remoteGroups * (2 * doc.variant().remoteLevelVariables + 1);
    // Then the input codes of the six outputs of each of the seven analog slots.
    EXPECT_EQ(values.size(), static_cast<std::size_t>(28 + 2 * 7 + 5 + 4 * remoteVariables + 7 * 6));
    // Each value is changed, then restored. A whole number becomes "1", or "0" if it was "1";
    // anything else gets "x" appended. So "50" becomes "1", while "1,5" and "Bay" become "1,5x"
    // and "Bayx".
    for (const ValueRef& value : values) {
        const std::string old = valueText(doc, value);
        const bool number = !old.empty() && (std::isdigit(static_cast<unsigned char>(old[0])) || old[0] == '-');
        const std::string next =
            number && old.find_first_not_of("-0123456789") == std::string::npos ? (old == "1" ? "0" : "1") : old + "x";
        setValueText(doc, value, next);
        EXPECT_EQ(valueText(doc, value), next) << static_cast<int>(value.id) << " " << value.index;
        setValueText(doc, value, old);
        EXPECT_EQ(valueText(doc, value), old);
    }
    // User permissions hold five entries, so index 5 is out of range.
    EXPECT_THROW(setValueText(doc, {ValueId::UserPermissions, 5}, "1"), std::out_of_range);
    // Index 2 is expected to be invalid for the manoeuvre time limit, and a non-numeric contrast
    // to be rejected.
    EXPECT_THROW(valueText(doc, {ValueId::ManoeuvreTimeLimit, 2}), std::logic_error);
    EXPECT_THROW(setValueText(doc, {ValueId::DisplayContrast}, "5x"), std::logic_error);

    // Labels are recomputed from their values: the limit of 800 appears in tcMax, and Ncc 45
    // replaces the default 30 in the N label.
    applyEdit(f.ws, valueEdit({ValueId::ManoeuvreTimeLimit, 1}, "800"));
    EXPECT_EQ(doc.labels.tcMax, "ms (0 .. 800)");
    applyEdit(f.ws, valueEdit({ValueId::SupervisionNcc}, "45"));
    EXPECT_EQ(doc.labels.n, "(>45 .. 999999)");
}

TEST_P(EditPath, UndoingABoardChangeGivesBackTheStoresTheRebuildWiped) {
    Fitted f(*GetParam());
    ConfigDocument& doc = f.doc();
    // Stores an input entry for the board in slot A and rebuilds, so the row shows it before the
    // removal.
    doc.stores.knt[0].inputs[4] = DigitalInputEntry{"5", "Interruptor"};
    f.ws.rebuildBoards();
    // Replacing the board set with a KNS in B wipes the KNT store and its input rows and builds
    // the KNS's 12 output rows.
    const AppliedEdit removed = applyEdit(f.ws, boardsEdit(boardsOf({{KNS, 'B'}})));
    EXPECT_TRUE(removed.changes.boards);
    EXPECT_TRUE(removed.changes.touches(TableId::DigitalInputs));
    EXPECT_EQ(doc.stores.knt[0].inputs[4], DigitalInputEntry{});
    EXPECT_TRUE(doc.digitalInputs.empty());
    EXPECT_EQ(doc.digitalOutputs.size(), 12u);

    // Undo must restore the board set, the wiped store and the input row built from it, and drop
    // the KNS outputs.
    applyEdit(f.ws, removed.undo);
    EXPECT_EQ(doc.boards, boardsOf({{KNT, 'A'}}));
    EXPECT_EQ(doc.stores.knt[0].inputs[4], (DigitalInputEntry{"5", "Interruptor"}));
    EXPECT_EQ(doc.digitalInputs.at("IdA05").field(col::digitalInput::description), "Interruptor");
    EXPECT_TRUE(doc.digitalOutputs.empty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, EditPath, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva
