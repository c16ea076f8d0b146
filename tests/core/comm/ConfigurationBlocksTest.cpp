/*
 * Checks how a configuration's groups become blocks for sending: makeGroupBlock puts a [Tamanio]
 * line and a size line in front of a group, takeNextGroup removes one group at a time from the
 * front of the pending lines and reports a group with no closing empty line, and joinedLength and
 * commaTextLength measure the lines that remain.
 */
#include "core/comm/ConfigurationBlocks.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

struct BlockCase {
    const char* name;
    Lines group;
    std::string expected;
};

TEST(ConfigurationBlocks, GroupGoesOutAsSizeHeaderAndBody) {
    // The size is the body after the header less one: " Tiempo=10\r\n\r\n" is 14 bytes and gives
    // 0013. The first key line alone gets a leading space, and a group with no keys sends a single
    // space.
    const BlockCase cases[] = {
        {"one key line", {"[Opciones Bobina]", "Tiempo=10", ""},
         "[Tamanio]\r\n0013\r\n[Opciones Bobina]\r\n Tiempo=10\r\n\r\n"},
        {"no key lines", {"[Alias Ent dig]", ""}, "[Tamanio]\r\n0002\r\n[Alias Ent dig]\r\n \r\n"},
        {"two key lines", {"[Modos Leds]", "L01=1", "L02=2", ""},
         "[Tamanio]\r\n0016\r\n[Modos Leds]\r\n L01=1\r\nL02=2\r\n\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(makeGroupBlock(c.group).bytes(), c.expected) << c.name;
}

// The size is not cut to four digits: the body is 1 + 10000 + 2 + 2 = 10005 bytes, giving "10004".
TEST(ConfigurationBlocks, LongBodyGetsAFiveDigitSize) {
    const Lines group{"[Ecuaciones Leds]", std::string(10000, 'x'), ""};
    const GroupBlock block = makeGroupBlock(group);
    EXPECT_EQ(block.body.size(), 10005u);
    EXPECT_EQ(block.sizeLine, "10004\r\n");
}

TEST(ConfigurationBlocks, GroupsAreTakenOffTheFrontInOrder) {
    Lines pending{"[A]", "k=1", "", "", "[B]", ""};
    // malformed starts true so the test shows that a well-formed take sets it to false.
    bool malformed = true;
    MessageLog log;
    const ReadFeedback feedback{log.sink(), {}};
    auto first = takeNextGroup(pending, feedback, malformed);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->header, "[A]");
    EXPECT_FALSE(malformed);
    auto second = takeNextGroup(pending, feedback, malformed);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->header, "[B]");
    // The second empty line after [A] is passed over without a message, and an exhausted list
    // gives no group.
    EXPECT_FALSE(takeNextGroup(pending, feedback, malformed));
    EXPECT_FALSE(malformed);
    EXPECT_TRUE(log.messages.empty());
}

TEST(ConfigurationBlocks, GroupWithoutItsEmptyLineIsReportedAndNotSent) {
    Lines pending{"[Recursos]", "KNP=A"};
    bool malformed = false;
    MessageLog log;
    EXPECT_FALSE(takeNextGroup(pending, ReadFeedback{log.sink(), {}}, malformed));
    EXPECT_TRUE(malformed);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].text, "No se encontro fin del grupo '[Recursos]'");
    EXPECT_EQ(log.messages[0].title, kTitleFileRead);
}

TEST(ConfigurationBlocks, LengthsOfWhatRemains) {
    struct Case {
        Lines lines;
        std::size_t joined, comma;
    };
    // joined counts each line plus 2 for CR LF, so "" and "k=1" give 2 + 5 = 7. comma joins lines
    // with commas and quotes any line holding a space, comma or quote, doubling its quotes: "say
    // \"hi\"" is 8 + 2 + 2 = 12.
    const Case cases[] = {
        {{}, 0, 0},
        {{"abc"}, 5, 3},
        {{"a b", "c"}, 8, 5 + 1 + 1},     // "a b" quoted: 5, comma, c
        {{"x,y"}, 5, 5},                  // quoted
        {{"say \"hi\""}, 10, 8 + 2 + 2},  // quoted, each quote doubled
        {{"", "k=1"}, 7, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinedLength(c.lines), c.joined);
        EXPECT_EQ(commaTextLength(c.lines), c.comma);
    }
}

} // namespace
} // namespace dorva
