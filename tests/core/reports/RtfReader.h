#pragma once
// A small RTF reader for the tests: checks that groups balance and that only known control words
// appear, and gives back the document text as a reader shows it.

#include <set>
#include <string>
#include <string_view>

namespace dorva::test {

struct RtfContent {
    bool balanced = true;
    std::set<std::string> unknownWords;
    std::string text; // UTF-8, "\r\n" per \par, "\t" per \tab
};

RtfContent readRtf(std::string_view rtf);

} // namespace dorva::test
