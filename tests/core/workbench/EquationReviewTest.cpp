/*
 * Tests reviewEquations, whose findings each carry a code, a place with row and equation number,
 * and a text. findingsOf keeps the findings of one code and prints them as "row #equation text",
 * so each test compares strings. The parameterised cases put one text on L01 in both programs and
 * expect either one finding on that row or none. Other tests cover the same equation on two rows,
 * level output associations that hold equations, and remote inputs linked to another unit's file
 * in a temporary folder.
 */
#include "BayFixture.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/workbench/EquationReview.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace dorva {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The findings of one code, as "row #equation text".
std::vector<std::string> findingsOf(const ConfigDocument& doc, const std::string& code,
                                    const std::string& folder = ".") {
    std::vector<std::string> lines;
    // The whole review runs on each call; folder is where linked unit files are looked up.
    for (const Finding& f : reviewEquations(doc, folder))
        if (f.code == code) lines.push_back(f.place.row + " #" + std::to_string(f.place.equation) + " " + f.text);
    return lines;
}

// found means exactly one finding of code on L01; false means none at all.
struct EquationCase {
    const char* name;
    const char* code;
    const char* text; // on L01
    bool found;
};

// Thirteen distinct operands: one more than the review tries every combination of.
const std::string kThirteen = "IdA01 & ! IdA01 & IdA02 & IdA03 & IdA04 & IdA05 & IdA06 & IdA07 & IdA08 & IdA09 & "
                              "IdA10 & IdA11 & IdA12 & InB01 ";

// kThirteen begins IdA01 & ! IdA01, so it is always 0, yet with thirteen distinct operands
// siempre-igual is not reported. A text that does not parse, as in the last case, gives no
// finding. "V " alone is not reported as constante, while "F " alone is reported as siempre-igual.
const EquationCase kEquationCases[]{
    {"MixedLevel", "mezcla-y-o", "IdA01 & IdA02 # IdA03 ", true},
    {"MixedInsideParentheses", "mezcla-y-o", "IdA04 & ( IdA01 # IdA02 & IdA03 ) ", true},
    {"ParenthesesSayIt", "mezcla-y-o", "( IdA01 & IdA02 ) # IdA03 ", false},
    {"OneOperatorOnly", "mezcla-y-o", "IdA01 # IdA02 # IdA03 ", false},
    {"RepeatedInAnd", "operando-repetido", "IdA01 & IdA02 & IdA01 ", true},
    {"RepeatedInOr", "operando-repetido", "( IdA01 # IdA02 # IdA01 ) & IdA03 ", true},
    {"RepeatedInOtherChains", "operando-repetido", "IdA01 & ( IdA02 # IdA01 ) ", false},
    {"TrueInAnd", "constante", "IdA01 & V ", true},
    {"FalseUnderNot", "constante", "! F & IdA01 ", true},
    {"ConstantAlone", "constante", "V ", false},
    {"AlwaysOne", "siempre-igual", "IdA01 # ! IdA01 ", true},
    {"TimerCountsAsItsInput", "siempre-igual", "TR 100 IdA01 & ! IdA01 ", true},
    {"ConstantAloneNeverChanges", "siempre-igual", "F ", true},
    {"Changes", "siempre-igual", "IdA01 & ! IdA02 ", false},
    {"TooManyOperandsToTry", "siempre-igual", kThirteen.c_str(), false},
    {"ZeroDelay", "retardo-cero", "TR 0 IdA01 # IdA02 ", true},
    {"ZeroDelayInOtherDigits", "retardo-cero", "TR 000 IdA01 ", true},
    {"RealDelay", "retardo-cero", "TR 100 IdA01 ", false},
    {"NoFindingForAFaultyText", "mezcla-y-o", "IdA01 & # IdA02 ", false},
};

// Every case runs in each program from kPrograms.
class ReviewedEquation : public ::testing::TestWithParam<std::tuple<const Variant*, EquationCase>> {};

TEST_P(ReviewedEquation, FindsTheCodeOnItsRowOrNot) {
    const auto& [program, c] = GetParam();
    const auto ws = makeBay(*program);
    setText(ws->document().leds, 0, col::led::text, c.text);
    const std::vector<std::string> found = findingsOf(ws->document(), c.code);
    if (!c.found) {
        // gtest evaluates the streamed message only on failure, so front() is called only when
        // found is not empty.
        EXPECT_TRUE(found.empty()) << found.front();
        return;
    }
    ASSERT_EQ(found.size(), 1U);
    // find(' ', 4) starts past "L01 " and stops at the space after the number: "L01 #150 text"
    // gives "L01 #150".
    EXPECT_EQ(found[0].substr(0, found[0].find(' ', 4)), "L01 #" + std::to_string(program->ledEquation(0)));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ReviewedEquation,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kEquationCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->programName) + "_" + std::get<1>(info.param).name;
                         });

class Review : public ::testing::TestWithParam<const Variant*> {};

// Only L05 is reported, against the earlier L01: its text differs only in blanks. The identical
// warning is in another table, the IdA03 message and record are in two tables, and the power
// outputs may share.
TEST_P(Review, TheSameEquationOnTwoRowsOfOneTableButNotOfTwoTables) {
    const auto ws = makeBay(*GetParam());
    ConfigDocument& doc = ws->document();
    setText(doc.leds, 0, col::led::text, "IdA01 & IdA02 ");
    setText(doc.leds, 4, col::led::text, "IdA01  &  IdA02");
    setText(doc.warnings, 0, col::warning::text, "IdA01 & IdA02 ");
    setText(doc.messages, 2, col::message::text, "IdA03 ");
    setText(doc.records, 0, col::record::text, "IdA03 ");
    // Power outputs may well share an equation.
    setText(doc.powerOutputs, 0, col::powerOutput::text, "IdA03 ");
    setText(doc.powerOutputs, 1, col::powerOutput::text, "IdA03 ");
    EXPECT_EQ(findingsOf(doc, "ecuacion-duplicada"),
              (std::vector<std::string>{"L05 #" + std::to_string(GetParam()->ledEquation(4)) +
                                        " la misma ecuación que la fila L01"}));
}

TEST_P(Review, TheLevelOutputsOfTheCurrentGenerationAreReviewedAsEquations) {
    const auto ws = makeBay(*GetParam());
    // IdA01 twice in one And chain, written into the group 4 level association.
    setLevelAssociation(ws->document(), 4, 0, "IdA01 & IdA01 ");
    const auto found = findingsOf(ws->document(), "operando-repetido");
    if (GetParam()->levelOutputIsEquation)
        EXPECT_EQ(found, (std::vector<std::string>{"OnE #227 IdA01 aparece dos veces en la misma cadena AND"}));
    else
        EXPECT_TRUE(found.empty()); // a single input pick, never such a text
}

class LinkedUnits : public ::testing::TestWithParam<const Variant*> {
protected:
    // Each test gets its own folder, named after the test, emptied before and removed after.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("dorva-review-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The other unit publishes OnB with `type`.
    void writeOtherUnit(const std::string& type) {
        // A fresh unit whose only change is the type of remote output row 1, published as OnB; it
        // is saved as otra.qx2 in the folder.
        Workspace other(*GetParam(), ',');
        other.document().remoteOutputTypes.rows[1].field(col::remoteOutput::type) = type;
        ASSERT_TRUE(saveTextLines((folder / "otra.qx2").string(), writeConfiguration(other.document(), false)));
    }
    void link(ConfigDocument& doc, const std::string& file) {
        // Row 1 is InB, which makeBay gives level type; link points it at OnB in the named file.
        Row& row = doc.remoteInputTypes.rows[1]; // InB, of level type
        row.field(col::remoteInput::origin) = "OnB";
        row.field(col::remoteInput::location) = "NODO02";
        row.field(col::remoteInput::file) = file;
    }
    fs::path folder;
};

TEST_P(LinkedUnits, ARemoteInputWhoseLinkedOutputChangedTypeIsFoundAndAMissingFileSaidSo) {
    const auto ws = makeBay(*GetParam());
    ConfigDocument& doc = ws->document();
    link(doc, "otra.qx2");
    writeOtherUnit("Nivel");
    // A type that still matches gives no finding.
    EXPECT_TRUE(findingsOf(doc, "vinculo-tipo", folder.string()).empty());

    writeOtherUnit("Mando");
    EXPECT_EQ(findingsOf(doc, "vinculo-tipo", folder.string()),
              (std::vector<std::string>{"InB #-1 la salida OnB de otra.qx2 es ahora de tipo Mando; la entrada es de tipo Nivel"}));
    // An empty type on the other unit is reported as no longer having a type.
    writeOtherUnit("");
    EXPECT_EQ(findingsOf(doc, "vinculo-tipo", folder.string()),
              (std::vector<std::string>{"InB #-1 la salida OnB ya no tiene tipo en otra.qx2"}));

    // An unreadable file gives a finding that the link is unchecked, not silence; -1 marks a place
    // without an equation.
    link(doc, "falta.qx2");
    EXPECT_EQ(findingsOf(doc, "vinculo-tipo", folder.string()),
              (std::vector<std::string>{"InB #-1 vínculo sin comprobar: no se puede leer el archivo falta.qx2"}));
    // A link to a path outside the folder is never followed.
    link(doc, "../otra.qx2");
    // Still exactly one finding, so the link is reported rather than dropped.
    EXPECT_EQ(findingsOf(doc, "vinculo-tipo", folder.string()).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Review, ::testing::ValuesIn(kPrograms), programName);
INSTANTIATE_TEST_SUITE_P(BothPrograms, LinkedUnits, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva
