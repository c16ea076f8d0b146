#include "core/fileformat/GroupIndex.h"
#include "core/fileformat/GroupScanner.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// The index must find exactly what the line-by-line scan finds, on every shape a file can take.
TEST(GroupIndex, FindsWhatTheScanFinds) {
    struct Case {
        const char* what;
        Lines lines;
    };
    const Case cases[] = {
        {"plain groups", {"[A]", "x=1", "y=2", "", "[B]", "x=3", ""}},
        {"headers stacked first", {"[A]", "[B]", "[C]", "x=1", "y=2", "x=9", ""}},
        {"key above its header in the same block", {"x=0", "[A]", "x=1", ""}},
        {"repeated key, repeated header", {"[A]", "x=1", "x=2", "", "[A]", "x=3", ""}},
        {"header and key case", {"[ÁREA]", "ÑANDÚ=ñ", "Ñandú=2", ""}},
        {"unended group", {"[A]", "x=1", "[B]", "y=2"}},
        {"values with '=' and empty keys", {"[A]", "x=a=b", "=v", "y=", "[B]=no", ""}},
        {"empty text", {}},
    };
    const char* headers[] = {"[A]", "[b]", "[C]", "[área]", "[B]=no", "[missing]"};
    const char* keys[] = {"x", "X", "y", "", "ñandú", "z", "a=b"};
    for (const auto& c : cases) {
        const TextLines text(c.lines);
        const GroupIndex index(text, headers);
        for (const char* header : headers) {
            const CollectedGroup scanned = findGroup(c.lines, header);
            const GroupSpan span = index.find(header);
            ASSERT_EQ(span.found, scanned.found) << c.what << " " << header;
            EXPECT_EQ(span.ended, scanned.ended) << c.what << " " << header;
            EXPECT_EQ(span.lineCount(), scanned.lines.size()) << c.what << " " << header;
            EXPECT_EQ(span.keyLineCount(), scanned.keyLineCount()) << c.what << " " << header;
            for (const char* key : keys)
                EXPECT_EQ(index.value(span, key), scanned.value(key)) << c.what << " " << header << " " << key;
        }
    }
    // The positive case, so the comparison above cannot pass on two empty answers alone.
    const TextLines stacked(cases[1].lines);
    const GroupIndex index(stacked, headers);
    EXPECT_EQ(index.value(index.find("[C]"), "x"), "1");
    EXPECT_EQ(index.value(index.find("[c]"), "Y"), "2");
}

// Only the headers asked for are groups: a text of made-up headers indexes nothing of them.
TEST(GroupIndex, KnowsOnlyTheHeadersItWasGiven) {
    const TextLines text(Lines{"[Otro]", "x=0", "", "[A]", "x=1", ""});
    const char* headers[] = {"[A]"};
    const GroupIndex index(text, headers);
    EXPECT_FALSE(index.find("[Otro]").found);
    ASSERT_TRUE(index.find("[a]").found);
    EXPECT_EQ(index.find("[a]").header, 3u);
    EXPECT_EQ(index.value(index.find("[A]"), "x"), "1");
}

} // namespace
} // namespace dorva
