// The folders of the windows include one another downwards only, as the core's folders do: a folder
// may include its own headers, those of the layers below it and the core's, never a layer above nor
// a sibling of its own layer. The same order stands in docs/ARCHITECTURE.md.

#include "IncludeLines.h"
#include "LayerRule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using dorva::test::includedHeader;
using dorva::test::Layer;

constexpr std::array<Layer, 9> kLayers{{
    {"platform", 0},
    {"document", 1},
    {"editing", 2},
    {"comm", 2},
    {"records", 2},
    {"reports", 2},
    {"workbench", 2},
    {"substation", 2},
    {"app", 3},
}};

const dorva::test::LayerRule kUi{"ui/", kLayers};

// Whether a file of `folder` may include `header`: no program's own code, and window headers of its
// own folder or of a lower layer only; every core header lies below.
bool allowed(std::string_view folder, std::string_view header) {
    if (header.substr(0, 5) == "apps/") return false;
    return kUi.runsDown(folder, header);
}

bool isCppSource(const std::filesystem::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

TEST(UiLayerOrder, RuleReadsTheTable) {
    struct Case {
        const char* folder;
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"app", "#include \"ui/app/TMainForm.h\"", true},
        {"app", "#include \"ui/editing/RuledField.h\"", true},
        {"app", "#include \"ui/platform/Services.h\"", true},
        {"editing", "#include \"ui/document/DocumentSession.h\"", true},
        {"document", "#include \"ui/platform/MessageService.h\"", true},
        {"platform", "#include \"core/common/Message.h\"", true},
        {"reports", "#include <QTextEdit>", true},
        // Upwards: what the moves of the services, the row editors and the resources dialog undid.
        {"editing", "#include \"ui/app/Services.h\"", false},
        {"document", "#include \"ui/editing/TFormRecursos.h\"", false},
        {"document", "#include \"ui/app/ProgramDialogs.h\"", false},
        {"platform", "#include \"ui/document/DocumentSession.h\"", false},
        // Siblings of one layer.
        {"comm", "#include \"ui/reports/TFormVistaReporte.h\"", false},
        {"editing", "#include \"ui/records/TFormViewRegistros.h\"", false},
        {"app", "#include \"ui/unknown/Thing.h\"", false},
        {"app", "#include \"apps/dorva-cli/Session.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowed(c.folder, includedHeader(c.line)), c.allowed) << c.folder << ": " << c.line;
}

// Every include of `tree` that breaks the order, and every folder holding C++ without a layer; `includes`
// counts the window headers included.
std::vector<std::string> faults(const std::filesystem::path& tree, int& includes) {
    std::vector<std::string> found;
    dorva::test::forEachLine(tree, [&](const std::string& folder, const std::filesystem::path& file, int number,
                                       const std::string& line) {
        if (!isCppSource(file)) return; // the help pages and the resource list
        if (number == 1 && !kUi.levelOf(folder)) found.push_back("a window folder without a layer: " + folder);
        const std::string_view header = includedHeader(line);
        if (!kUi.folderOf(header).empty()) ++includes;
        if (!allowed(folder, header)) found.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
    });
    return found;
}

TEST(UiLayerOrder, ScanFindsAnUpwardInclude) {
    const std::filesystem::path tree =
        std::filesystem::temp_directory_path() / ("dorva-ui-layers-" + std::to_string(::getpid()));
    std::filesystem::remove_all(tree);
    std::filesystem::create_directories(tree / "editing");
    std::ofstream(tree / "editing" / "Picker.h") << "#pragma once\n#include \"ui/document/DocumentSession.h\"\n";
    int includes = 0;
    EXPECT_TRUE(faults(tree, includes).empty());
    std::ofstream(tree / "editing" / "Picker.h", std::ios::app) << "#include \"ui/app/TMainForm.h\"\n";
    const std::vector<std::string> found = faults(tree, includes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("Picker.h:3"), std::string::npos) << found[0];
    std::filesystem::remove_all(tree);
}

TEST(UiLayerOrder, EveryWindowIncludeRunsDownwards) {
    const std::filesystem::path ui = std::filesystem::path(DORVA_SOURCE_DIR) / "src" / "ui";
    ASSERT_TRUE(std::filesystem::is_directory(ui));
    int includes = 0;
    for (const std::string& fault : faults(ui, includes))
        ADD_FAILURE() << fault;
    EXPECT_GT(includes, 0);
}

} // namespace
