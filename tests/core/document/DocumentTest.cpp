/*
 * Checks the document layer: the key scrambling, the keys and equation numbers that differ between
 * the two program variants, and the values a new ConfigDocument starts with. The default tests
 * build a document from a Variant and, in the parameterised suite, a decimal separator character.
 * They then read tables by row key and fields by column constant. The last test shows
 * resetToDefaults restoring tables and slot stores while keeping fitted boards and remote access.
 */
#include "core/document/ConfigDocument.h"
#include "core/document/Identifiers.h"
#include "core/document/KeyScrambling.h"

#include <gtest/gtest.h>

#include <set>

namespace dorva {
namespace {

// Walks every printable ASCII code from 32 through 126, one character at a time; each must map to
// a single printable character and unscramble back to itself.
TEST(KeyScrambling, IsAOneToOneMapOfThePrintableRange) {
    std::set<char> images;
    for (int c = 32; c <= 126; ++c) {
        const std::string plain(1, static_cast<char>(c));
        const std::string scrambled = scramble(plain);
        ASSERT_EQ(scrambled.size(), 1u);
        EXPECT_GE(scrambled[0], 32);
        EXPECT_LE(scrambled[0], 126);
        EXPECT_EQ(unscramble(scrambled), plain);
        images.insert(scrambled[0]);
    }
    // 95 distinct images for the 95 inputs (126 - 32 + 1) means no two characters share a
    // scrambled form, so the map is one-to-one.
    EXPECT_EQ(images.size(), 95u);
    // A run of spaces must come out changed, and scrambling must be deterministic so equal keys
    // can be compared in scrambled form.
    EXPECT_NE(scramble("    "), "    ");
    EXPECT_EQ(scramble("AB~ "), scramble("AB~ ")); // equal keys compare equal
    EXPECT_EQ(unscramble(scramble("Clave 1~")), "Clave 1~");
}

// Each pair shows the second generation inserting one extra letter into the key ("OdSC2B" against
// "OdS2B"); keys built without a Variant are the same for both.
TEST(Identifiers, FollowTheKeyFormatsOfBothPrograms) {
    const Variant& v2 = Variant::dorva2();
    const Variant& v1 = Variant::dorva1();
    EXPECT_EQ(powerOutputKey(v2, 2, 3), "OdSC2B");
    EXPECT_EQ(powerOutputKey(v1, 2, 3), "OdS2B");
    EXPECT_EQ(knpInputKey(v2, 1, 1), "IdSB02");
    EXPECT_EQ(knpInputKey(v1, 1, 1), "IdS02");
    EXPECT_EQ(monostableKey(v2, 5, 3), "OdSF4");
    EXPECT_EQ(monostableKey(v1, 5, 3), "OdS4");
    EXPECT_EQ(kntInputKey(5, 11), "IdF12");
    EXPECT_EQ(digitalOutputKey(0, 0), "OdA01");
    EXPECT_EQ(analogOutputKey(6, 5), "OaG6");
    EXPECT_EQ(remoteInputVariableKey(24, 0), "InY01");
    EXPECT_EQ(remoteOutputVariableKey(19, 11), "OnT12");
}

TEST(Variant, NumbersEquationsAsEachProgramDoes) {
    const Variant& v2 = Variant::dorva2();
    const Variant& v1 = Variant::dorva1();
    // Equation numbers are not shared: the same power output gives 19 in the second generation and
    // 3 in the first.
    EXPECT_EQ(v2.powerOutputEquation(2, 2, true), 19);
    EXPECT_EQ(v1.powerOutputEquation(2, 2, true), 3);
    EXPECT_EQ(v2.digitalOutputEquation(1, 5), 64);
    EXPECT_EQ(v1.digitalOutputEquation(5, 12), 79);
    EXPECT_EQ(v2.remoteOutputEquation(24), 247);
    // Both -1 expectations on the first generation mark a request it answers with no equation or
    // index.
    EXPECT_EQ(v1.remoteOutputEquation(0), -1);
    EXPECT_EQ(v1.mimicEquation(8), 182);
    EXPECT_EQ(v2.predefinedIndex("IfI1"), 15);
    EXPECT_EQ(v1.predefinedIndex("IfI1"), 14);
    EXPECT_EQ(v1.predefinedIndex("IfSN"), -1);
    // The empty command code differs too, and the defaults expect it inside tables such as records
    // and KNP outputs.
    EXPECT_EQ(v1.emptyCommandCode(), "20,0;");
    EXPECT_EQ(v2.emptyCommandCode(), "25,0;");
}

// Parameterised on the decimal separator, so every default holding a decimal number is checked
// with both ',' and '.'.
class Defaults : public ::testing::TestWithParam<char> {};

TEST_P(Defaults, HoldEveryKeyWithItsNewDocumentValue) {
    ConfigDocument doc(Variant::dorva2(), GetParam());
    const std::string sep(1, GetParam());
    EXPECT_EQ(doc.leds.size(), 20u);
    // L20 is the last of the 20 LED rows; its fields run in column order, with the first left
    // empty.
    EXPECT_EQ(doc.leds.at("L20").fields, (std::vector<std::string>{"", "Logico", "7,0,0;", "2"}));
    EXPECT_EQ(doc.mimic.at("SBti").field(col::mimic::description), "Seccionador de barra (Tierra)");
    EXPECT_EQ(doc.records.at("R40").fields,
              (std::vector<std::string>{"", "", std::string(20, ' '), "Ascendente", "7,0,0;", "25,0;", "0", "2", "2", "2"}));
    EXPECT_EQ(doc.warnings.at("ADV15").field(col::warning::display), std::string(19, ' '));
    EXPECT_EQ(doc.messages.at("MSJ01").field(col::message::display), std::string(14, ' '));
    // Decimal defaults use the separator passed to the constructor: with ',' this reads "0,40",
    // with '.' "0.40".
    EXPECT_EQ(doc.analogOptions.ifIxLower, "0" + sep + "40");
    EXPECT_EQ(doc.supervision.icc, "10" + sep + "00");
    EXPECT_EQ(doc.labels.ifIxInf, "x In  (0,01 .. <0" + sep + "60)");
    EXPECT_EQ(doc.labels.n, "(>30 .. 999999)");
    EXPECT_EQ(doc.labels.taMax, "ms (0 .. 1500)");
    // Only the first user permission starts at -1; the other four start at 0.
    EXPECT_EQ(doc.userPermissions, (std::array<std::int32_t, 5>{-1, 0, 0, 0, 0}));
    EXPECT_EQ(doc.users.at("Usuario3").field(col::user::password), scramble("    "));
    EXPECT_EQ(doc.remoteInputTypes.size(), 25u);
    // Analog remote outputs keep one association per group; 24 is the last of the 25 groups.
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Analog, 24).at(0).value, "2,0;");
    EXPECT_EQ(doc.knpStore(5).outputs[7].commandCode, "25,0;");
    EXPECT_EQ(doc.display.contrast, 50);
    EXPECT_EQ(doc.mimicOptions.title, std::string(20, ' '));
}

// Names the instances Comma and Point, because the raw separator character is not a valid gtest
// name.
INSTANTIATE_TEST_SUITE_P(BothSeparators, Defaults, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == ',' ? "Comma" : "Point");
                         });

// The first generation has 20 remote groups, the last keyed "InT", each with 12 level aliases and
// 12 command associations but only one analog association.
TEST(Defaults, FirstGenerationHasTwentyRemoteGroupsOfTwelveVariables) {
    ConfigDocument doc(Variant::dorva1());
    EXPECT_EQ(doc.remoteInputTypes.size(), 20u);
    EXPECT_EQ(doc.remoteInputTypes.rows.back().key, "InT");
    EXPECT_EQ(doc.remoteInputAliases(RemoteKind::Level, 19).size(), 12u);
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Command, 0).size(), 12u);
    EXPECT_EQ(doc.remoteOutputAssociations(RemoteKind::Analog, 0).size(), 1u);
    EXPECT_EQ(doc.records.at("R01").field(col::record::commandCode), "20,0;");
    EXPECT_EQ(&doc.knpStore(4), &doc.knpStore(0)); // one KNP-23 store whatever the slot
}

// Sets one value of each kind of state, then resets: boards and remote access must stay as set,
// while LED rows and slot stores return to their defaults.
TEST(Defaults, ResetKeepsBoardsAndRemoteAccess) {
    ConfigDocument doc(Variant::dorva2());
    doc.boards.set(BoardKind::Knt21, 2, true);
    doc.remoteAccess = RemoteAccess{"1234", scramble("abcd")};
    doc.leds.at("L01").field(col::led::mode) = "Oscilador";
    doc.stores.knt[2].inputs[0].filterTime = "20";
    doc.resetToDefaults();
    EXPECT_TRUE(doc.boards.fitted(BoardKind::Knt21, 2));
    EXPECT_EQ(doc.remoteAccess.serialNumber, "1234");
    EXPECT_EQ(doc.leds.at("L01").field(col::led::mode), "Logico");
    EXPECT_EQ(doc.stores.knt[2].inputs[0].filterTime, "0");
}

} // namespace
} // namespace dorva
