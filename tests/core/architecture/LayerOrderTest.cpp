// The folders of the core include one another downwards only: a folder may include its own
// headers and those of the layers below it, never a layer above nor a sibling of its own layer.
// The same order stands in docs/ARCHITECTURE.md.

#include "IncludeLines.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using dorva::test::includedHeader;

struct Layer {
    const char* folder;
    int level;
};

constexpr std::array<Layer, 11> kLayers{{
    {"common", 0},
    {"text", 0},
    {"variant", 0},
    {"document", 1},
    {"logic", 2},
    {"fileformat", 3},
    {"records", 4},
    {"reports", 4},
    {"comm", 4},
    {"editing", 4},
    {"substation", 5},
}};

std::optional<int> levelOf(std::string_view folder) {
    for (const Layer& layer : kLayers)
        if (folder == layer.folder) return layer.level;
    return std::nullopt;
}

// The core folder a header path "core/<folder>/..." names, or empty for any other header.
std::string_view coreFolderOf(std::string_view header) {
    if (header.substr(0, 5) != "core/") return {};
    header.remove_prefix(5);
    const auto slash = header.find('/');
    return slash == std::string_view::npos ? std::string_view{} : header.substr(0, slash);
}

// Whether a file of `folder` may include `header`: no window code, and core headers of its own
// folder or of a lower layer only.
bool allowed(std::string_view folder, std::string_view header) {
    if (header.substr(0, 3) == "ui/" || header.substr(0, 5) == "apps/") return false;
    const std::string_view target = coreFolderOf(header);
    if (target.empty() || target == folder) return true;
    const auto from = levelOf(folder), to = levelOf(target);
    return from && to && *to < *from;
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowed(c.folder, includedHeader(c.line)), c.allowed) << c.folder << ": " << c.line;
}

TEST(LayerOrder, EveryCoreIncludeRunsDownwards) {
    const std::filesystem::path core = std::filesystem::path(DORVA_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(std::filesystem::is_directory(core));
    int includes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(core)) {
        if (!entry.is_regular_file()) continue;
        const std::string folder = entry.path().lexically_relative(core).begin()->string();
        if (entry.path().parent_path() == core) continue; // the build file
        EXPECT_TRUE(levelOf(folder).has_value()) << "a core folder without a layer: " << folder;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string_view header = includedHeader(line);
            if (!coreFolderOf(header).empty()) ++includes;
            EXPECT_TRUE(allowed(folder, header)) << entry.path() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(includes, 0);
}

} // namespace
