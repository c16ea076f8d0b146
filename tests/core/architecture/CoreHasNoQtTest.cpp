// The core must build and run without any window system: no file under src/core may include Qt.

#include "IncludeLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using dorva::test::includedHeader;

// A header counts as Qt when it starts with 'Q' followed by an uppercase letter, as QString, or
// with "Qt", as QtCore/qglobal.h; an empty header, which non-include lines give, is never Qt.
bool isQtHeader(std::string_view header) {
    return (header.size() > 1 && header[0] == 'Q' && std::isupper(static_cast<unsigned char>(header[1]))) ||
           header.substr(0, 2) == "Qt";
}

TEST(Architecture, RecognisesQtIncludes) {
    EXPECT_TRUE(isQtHeader(includedHeader("#include <QString>")));
    EXPECT_TRUE(isQtHeader(includedHeader("  #  include \"QtCore/qglobal.h\"")));
    EXPECT_FALSE(isQtHeader(includedHeader("#include \"core/text/Lines.h\"")));
    // A commented-out include gives an empty header, so it is not flagged.
    EXPECT_FALSE(isQtHeader(includedHeader("// #include <QString>")));
}

TEST(Architecture, CoreIncludesNoQtHeader) {
    const std::filesystem::path core = std::filesystem::path(DORVA_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(std::filesystem::is_directory(core));
    int files = 0;
    // Every regular file is read whatever its extension, and each failure names the file and line.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(core)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            EXPECT_FALSE(isQtHeader(includedHeader(line))) << entry.path() << ":" << number << ": " << line;
        }
    }
    // Guards against a walk that found nothing and so passed with no check made.
    EXPECT_GT(files, 0);
}

} // namespace
