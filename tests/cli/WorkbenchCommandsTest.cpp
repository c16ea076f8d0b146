// dorva-cli xref and lint as programs: what they print and their exit codes for both programs.

#include "ProgramRun.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/Workspace.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace dorva::test {
namespace {

namespace fs = std::filesystem;

// A saved configuration of the program: a KNT-21 in A, LEDs 1 and 2 with the same equation.
std::string writeBay(const Variant& v, const fs::path& path, bool duplicate) {
    // The board flag is set and rebuildBoards runs before the LED rows are edited, so the edits
    // are made on the rows as they stand after the rebuild.
    Workspace ws(v, ',');
    ConfigDocument& doc = ws.document();
    doc.boards.set(BoardKind::Knt21, 0, true);
    ws.rebuildBoards();
    doc.leds.rows[0].field(col::led::text) = "IdA01 ";
    doc.leds.rows[0].field(col::led::code) = "0,0,0;7,0,0;";
    // The comma operator copies row 0 whole into row 1 and then gives row 1 back a key of its own,
    // because the copy brought over "L01" too; lint then sees two keys with one equation.
    if (duplicate) doc.leds.rows[1] = doc.leds.rows[0], doc.leds.rows[1].key = "L02";
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void and this one returns the path.
    EXPECT_TRUE(saveTextLines(path.string(), writeConfiguration(doc, false)));
    return path.string();
}

class WorkbenchCommands : public ::testing::TestWithParam<const Variant*> {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and remove_all clears anything left by an
        // earlier run before the folder is made again.
        dir = fs::temp_directory_path() / ("cli-workbench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The --variant argument is the program name without its first five characters.
    std::string generation() const { return std::string(GetParam()->programName.substr(5)); }
    Outcome cli(std::vector<std::string> args) const { return run(dir, DORVA_CLI_PATH, std::move(args)); }
    fs::path dir;
};

TEST_P(WorkbenchCommands, XrefListsUsesAndUnusedAndExitsTwoOnAnUnreadableFile) {
    const Variant& v = *GetParam();
    const std::string file = writeBay(v, dir / "bahia.qx2", false);
    const Outcome uses = cli({"xref", "--variant", generation(), file});
    EXPECT_EQ(uses.exit, 0) << uses.err;
    // A use prints as one tab-separated line: the input's name, '#' with the equation number the
    // variant gives row 0, the row key and the table; only L01 names IdA01, so exactly one line is
    // expected.
    EXPECT_EQ(uses.out, "IdA01\t#" + std::to_string(v.ledEquation(0)) + "\tL01\tLeds\n");
    const Outcome unused = cli({"xref", "--variant", generation(), "--unused", file});
    EXPECT_EQ(unused.exit, 0);
    // rfind at position 0 is a starts-with test: the unused list must open with IdA02 and IdA03.
    EXPECT_EQ(unused.out.rfind("IdA02\nIdA03\n", 0), 0u) << unused.out;
    EXPECT_EQ(unused.out.find("IdA01\n"), std::string::npos);
    // A file that cannot be read ends with exit code 2, distinct from 0 for success and 1 for
    // findings.
    EXPECT_EQ(cli({"xref", "--variant", generation(), (dir / "falta.qx2").string()}).exit, 2);
    const Outcome help = cli({"xref", "--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("--unused"), std::string::npos);
}

TEST_P(WorkbenchCommands, LintExitsOneWithFindingsZeroWithoutAndTwoOnAnUnreadableFile) {
    const Variant& v = *GetParam();
    const Outcome clean = cli({"lint", "--variant", generation(), writeBay(v, dir / "limpia.qx2", false)});
    EXPECT_EQ(clean.exit, 0) << clean.err;
    EXPECT_EQ(clean.out, "");
    // The duplicate is reported once, on the later row L02, with its own equation number and the
    // earlier row it repeats.
    const Outcome found = cli({"lint", "--variant", generation(), writeBay(v, dir / "doble.qx2", true)});
    EXPECT_EQ(found.exit, 1);
    EXPECT_EQ(found.out, "L02\t#" + std::to_string(v.ledEquation(1)) +
                             "\tecuacion-duplicada\tla misma ecuación que la fila L01\n");
    EXPECT_EQ(cli({"lint", "--variant", generation(), (dir / "falta.qx2").string()}).exit, 2);
    const Outcome help = cli({"lint", "--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("con 1 si hay alguna"), std::string::npos);
}

// The name generator labels each instance by its program name, so a failure shows which program it
// came from.
INSTANTIATE_TEST_SUITE_P(BothPrograms, WorkbenchCommands, ::testing::Values(&Variant::dorva2(), &Variant::dorva1()),
                         [](const auto& info) { return std::string(info.param->programName); });

} // namespace
} // namespace dorva::test
