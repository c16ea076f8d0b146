/*
 * Tests the mimic option lists. Clicking an item of the earthing or diagram list may ask a yes/no
 * question and yields an edit that marks the item and empties the mimic rows the new option no
 * longer allows. mimicRowRefusal names why a row cannot be edited under the current options. Rows
 * are filled through acceptEquation and checked before the click, so an emptied row shows as empty
 * text, the empty code, the empty state icon and no booked places.
 */
#include "core/editing/MimicOptionRules.h"
#include "core/logic/EquationAcceptance.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

struct ClickCase {
    const char* name;
    const Variant* program;
    MimicList list;
    bool marks[2]; // the list's two items before the click
    int item;
    const char* question; // nullptr: none asked
    // Mimic row positions the applied edit must empty; order does not matter, and all other rows
    // keep their equation.
    std::vector<int> emptied;
    // False when the click must produce no edit at all.
    bool changes = true;
};

// Shared by every earthing case that asks before emptying.
const char* const kAskEarthing = "¿Se borrarán las ecuaciones de los seccionadores habilitados,\ndesea continuar?";

// Clicking an item that is already marked yields no edit, and clicking with neither item marked
// takes the click without asking. In the first generation, the second diagram also empties rows 0
// and 1, and the questions use different wording.
const ClickCase kClicks[]{
    {"SiWhileNoAsksNothing", &Variant::dorva2(), MimicList::Earthing, {true, false}, 1, nullptr, {}},
    {"NoWhileSiEmptiesDisconnectors",
     &Variant::dorva2(),
     MimicList::Earthing,
     {false, true},
     0,
     kAskEarthing,
     {6, 7, 8, 4, 5}},
    {"CheckedSiAgainDoesNothing", &Variant::dorva2(), MimicList::Earthing, {false, true}, 1, nullptr, {}, false},
    {"NeitherMarkedTakesTheClick", &Variant::dorva2(), MimicList::Diagram, {false, false}, 1, nullptr, {}},
    {"Diagram1EmptiesBusBar",
     &Variant::dorva2(),
     MimicList::Diagram,
     {false, true},
     0,
     "¿Se borrarán las ecuaciones del seccionador de barra,\ndesea continuar?",
     {6, 7, 8}},
    {"Diagram2EmptiesCarriage",
     &Variant::dorva2(),
     MimicList::Diagram,
     {true, false},
     1,
     "¿Se borrarán las ecuaciones del carro,\ndesea continuar?",
     {2, 3}},
    {"FirstGenerationDiagram1",
     &Variant::dorva1(),
     MimicList::Diagram,
     {false, true},
     0,
     "¿Se borrarán las ecuaciones pertenecientes al seccionador de barra,\ndesea continuar?",
     {6, 7, 8}},
    {"FirstGenerationDiagram2EmptiesBreakerToo",
     &Variant::dorva1(),
     MimicList::Diagram,
     {true, false},
     1,
     "¿Se borrarán las ecuaciones pertenecientes al interruptor con carro,\ndesea continuar?",
     {0, 1, 2, 3}},
    {"CheckedMimico1AgainDoesNothing", &Variant::dorva1(), MimicList::Diagram, {true, false}, 0, nullptr, {}, false},
};

class MimicOptionClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MimicOptionClicks, AskWhatTheyMustAndEmptyOnlyTheRowsThatDependOnTheOption) {
    const ClickCase& c = GetParam();
    Workspace ws(*c.program, ',');
    ConfigDocument& doc = ws.document();
    // Sets both items of the chosen list from marks; the other list keeps its defaults.
    const bool earthing = c.list == MimicList::Earthing;
    (earthing ? doc.mimicOptions.earthingNo : doc.mimicOptions.diagram1) = c.marks[0];
    (earthing ? doc.mimicOptions.earthingSi : doc.mimicOptions.diagram2) = c.marks[1];
    // Every mimic row holds an equation booked as the editor books it.
    for (int p = 0; p < 9; ++p) {
        const EquationCheck eq = acceptEquation(doc, ws.interpreter(), ws.checker(), c.program->mimicEquation(p), "V");
        ASSERT_TRUE(eq.accepted);
        doc.mimic.rows[p].field(col::mimic::text) = eq.text;
        doc.mimic.rows[p].field(col::mimic::code) = eq.code;
    }
    // Checks the mimic table, so every row has a state icon before the click.
    ws.checkTable(c.program->tableCodes.mimic);

    const MimicOptionClick click = clickMimicOption(doc, c.list, c.item);
    ASSERT_EQ(click.edit.has_value(), c.changes);
    EXPECT_EQ(click.question.has_value(), c.question != nullptr);
    if (c.question) {
        EXPECT_EQ(click.question->text, c.question);
        EXPECT_EQ(click.question->buttons, MessageButtons::YesNo);
        EXPECT_EQ(click.question->title, kTitleWarning);
    }
    // A click that changes nothing ends the test here.
    if (!click.edit) return;
    applyEdit(ws, *click.edit);
    const MimicOptions& m = doc.mimicOptions;
    // After the edit, exactly the clicked item is marked.
    EXPECT_EQ(earthing ? m.earthingNo : m.diagram1, c.item == 0);
    EXPECT_EQ(earthing ? m.earthingSi : m.diagram2, c.item == 1);
    for (int p = 0; p < 9; ++p) {
        const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), p) != c.emptied.end();
        const Row& row = doc.mimic.rows[p];
        // Kept rows read "V " because acceptance ends the typed "V" with a space.
        EXPECT_EQ(row.field(col::mimic::text), emptied ? "" : "V ") << row.key;
        if (emptied) {
            EXPECT_EQ(row.field(col::mimic::code), "7,0,0;");
        }
        EXPECT_EQ(row.icon, emptied ? kStateEmpty : kStateCorrect) << row.key;
        // An emptied row must also release its equation's place in the checker's pool.
        EXPECT_EQ(ws.checker().pool().placesOf(c.program->mimicEquation(p)), emptied ? 0 : 1) << row.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, MimicOptionClicks, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    const Variant* program;
    // The test sets the second item of each list to the opposite, so two flags fix both lists.
    bool earthingNo, diagram1;
    std::vector<std::pair<int, const char*>> refused; // position and message; every other row is free
};

// With the defaults, only rows 6 to 8 are refused, all with the same message.
const RefusalCase kRefusals[]{
    {"Defaults",
     &Variant::dorva2(),
     false,
     true,
     {{6, "Mimico 2 no habilitado"}, {7, "Mimico 2 no habilitado"}, {8, "Mimico 2 no habilitado"}}},
    {"Diagram2AndNoDisconnector",
     &Variant::dorva2(),
     true,
     false,
     {{2, "Carro no habilitado"},
      {3, "Carro no habilitado"},
      {4, "Seccionador no habilitado"},
      {5, "Seccionador no habilitado"},
      {6, "Seccionador no habilitado"},
      {7, "Seccionador no habilitado"},
      {8, "Seccionador no habilitado"}}},
    {"FirstGenerationBusBar",
     &Variant::dorva1(),
     true,
     true,
     {{4, "Seccionador no habilitado"},
      {5, "Seccionador no habilitado"},
      {6, "Seccionador de barra no habilitado"},
      {7, "Seccionador de barra no habilitado"},
      {8, "Seccionador de barra no habilitado"}}},
};

class MimicRows : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MimicRows, AreRefusedWithTheReasonOfTheOptionThatExcludesThem) {
    const RefusalCase& c = GetParam();
    ConfigDocument doc(*c.program);
    doc.mimicOptions.earthingNo = c.earthingNo;
    doc.mimicOptions.earthingSi = !c.earthingNo;
    doc.mimicOptions.diagram1 = c.diagram1;
    doc.mimicOptions.diagram2 = !c.diagram1;
    for (int p = 0; p < 9; ++p) {
        // Looks up the expected refusal for this position; no entry means the row must be
        // editable.
        const auto it = std::find_if(c.refused.begin(), c.refused.end(), [p](const auto& r) { return r.first == p; });
        const auto refusal = mimicRowRefusal(doc, p);
        ASSERT_EQ(refusal.has_value(), it != c.refused.end()) << p;
        if (!refusal) continue;
        EXPECT_EQ(refusal->text, it->second);
        // Every refusal is an error message under the warning title.
        EXPECT_EQ(refusal->title, kTitleWarning);
        EXPECT_EQ(refusal->icon, MessageIcon::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, MimicRows, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorva
