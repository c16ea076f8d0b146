/*
 * Checks ReportDocument's paragraph model. Text written with a style is split at CRLF into
 * paragraphs of styled runs, and the style in use when a paragraph starts sets its alignment. A
 * block begun with openBlock is either removed by deleteBlock or kept by keepBlock, which gives
 * tab stops to the block's paragraphs. Blocks nest and close innermost first.
 */
#include "core/reports/ReportDocument.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(ReportDocument, LineEndsSplitParagraphsAndTheStyleSetsAlignment) {
    ReportDocument r;
    r.write(ReportStyle::Title, "Title\r\n\r\n");
    r.write(ReportStyle::Label, "A:\t");
    r.write(ReportStyle::Plain, "1\r\n");
    const auto& p = r.paragraphs();
    // The title text makes two paragraphs and "A:\t1\r\n" a third, and the final CRLF opens an
    // empty fourth.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_TRUE(p[0].centred);
    EXPECT_TRUE(p[1].centred); // an empty paragraph keeps the alignment it was created with
    EXPECT_FALSE(p[2].centred);
    EXPECT_EQ(p[2].runs, (std::vector<ReportRun>{{ReportStyle::Label, "A:\t"}, {ReportStyle::Plain, "1"}}));
    // The trailing paragraph stays open, and plainText adds no line end for it.
    EXPECT_FALSE(p[3].ended);
    EXPECT_EQ(r.plainText(), "Title\r\n\r\nA:\t1\r\n");
}

TEST(ReportDocument, DeletedBlockLeavesNoTrace) {
    ReportDocument r;
    r.write(ReportStyle::Plain, "keep ");
    const ReportDocument before = r;
    r.openBlock();
    // The block starts in the middle of the open "keep " paragraph, so after deleting it, "on"
    // continues that same paragraph.
    r.write(ReportStyle::Title, "gone\r\nalso gone\r\n");
    r.deleteBlock();
    EXPECT_EQ(r.paragraphs(), before.paragraphs());
    r.write(ReportStyle::Plain, "on\r\n");
    EXPECT_EQ(r.plainText(), "keep on\r\n");
}

TEST(ReportDocument, KeptBlockGivesTabStopsToItsOwnParagraphsOnly) {
    ReportDocument r;
    r.write(ReportStyle::Plain, "before\r\n");
    r.openBlock();
    r.write(ReportStyle::Plain, "\ta\r\n\tb\r\n");
    // Only the two paragraphs written inside the block get the stops; the one before and the open
    // one after have none.
    r.keepBlock({20, 60});
    r.write(ReportStyle::Plain, "after");
    const auto& p = r.paragraphs();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_TRUE(p[0].tabStops.empty());
    EXPECT_EQ(p[1].tabStops, (std::vector<int>{20, 60}));
    EXPECT_EQ(p[2].tabStops, (std::vector<int>{20, 60}));
    EXPECT_TRUE(p[3].tabStops.empty());
}

TEST(ReportDocument, NestedBlocksCloseInnermostFirst) {
    ReportDocument r;
    r.openBlock();
    r.write(ReportStyle::Plain, "group\r\n");
    r.openBlock();
    r.write(ReportStyle::Plain, "inner\r\n");
    // Deleting the inner block removes only "inner", and keeping the outer block gives "group" its
    // tab stop.
    r.deleteBlock();
    r.keepBlock({20});
    EXPECT_EQ(r.plainText(), "group\r\n");
    EXPECT_EQ(r.paragraphs()[0].tabStops, (std::vector<int>{20}));
    // Closing with no open block changes nothing.
    r.keepBlock({5});
    r.deleteBlock();
    EXPECT_EQ(r.plainText(), "group\r\n");
}

} // namespace
} // namespace dorva
