// The folders of the core include one another downwards only: a folder may include its own
// headers and those of the layers below it, never a layer above nor a sibling of its own layer.
// The same order stands in docs/ARCHITECTURE.md.

#include "IncludeLines.h"
#include "LayerRule.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

using dorva::test::includedHeader;
using dorva::test::Layer;

constexpr std::array<Layer, 12> kLayers{{
    {"common", 0},
    {"text", 0},
    {"variant", 0},
    {"document", 1},
    {"logic", 2},
    {"fileformat", 3},
    {"records", 4},
    {"reports", 4},
    {"editing", 4},
    {"comm", 5},
    {"workbench", 5},
    {"substation", 5},
}};

const dorva::test::LayerRule kCore{"core/", kLayers};

// Whether a file of `folder` may include `header`: no window code, and core headers of its own
// folder or of a lower layer only.
bool allowed(std::string_view folder, std::string_view header) {
    if (header.substr(0, 3) == "ui/" || header.substr(0, 5) == "apps/") return false;
    return kCore.runsDown(folder, header);
}

TEST(LayerOrder, RuleReadsTheTable) {
    struct Case {
        const char* folder;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"logic", "#include \"core/logic/Interprete.h\"", true},
        {"logic", "#include \"core/document/ConfigDocument.h\"", true},
        {"logic", "#include \"core/text/Lines.h\"", true},
        {"fileformat", "#include \"core/logic/Workspace.h\"", true},
        {"logic", "#include \"core/fileformat/ConfigReader.h\"", false},
        {"document", "#include \"core/logic/TokenTable.h\"", false},
        {"reports", "#include \"core/comm/SerialLink.h\"", false},
        {"text", "#include \"core/variant/Variant.h\"", false},
        {"comm", "#include \"ui/app/TMainForm.h\"", false},
        {"comm", "#include \"core/unknown/Thing.h\"", false},
        {"comm", "#include <vector>", true},
        {"workbench", "#include \"core/editing/TableId.h\"", true},
        {"editing", "#include \"core/workbench/InputFields.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowed(c.folder, includedHeader(c.line)), c.allowed) << c.folder << ": " << c.line;
}

TEST(LayerOrder, EveryCoreIncludeRunsDownwards) {
    const std::filesystem::path core = std::filesystem::path(DORVA_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(std::filesystem::is_directory(core));
    int includes = 0;
    dorva::test::forEachLine(core, [&](const std::string& folder, const std::filesystem::path& file, int number,
                                       const std::string& line) {
        if (number == 1) {
            EXPECT_TRUE(kCore.levelOf(folder).has_value()) << "a core folder without a layer: " << folder;
        }
        const std::string_view header = includedHeader(line);
        if (!kCore.folderOf(header).empty()) ++includes;
        EXPECT_TRUE(allowed(folder, header)) << file << ":" << number << ": " << line;
    });
    EXPECT_GT(includes, 0);
}

} // namespace
