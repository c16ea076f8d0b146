// dorva-cli folder over substation folders: the tab lines and exit codes, the JSON document read
// back, the Graphviz graph handed to dot.

#include "../core/substation/SubstationFolder.h"
#include "ProgramRun.h"

#include <nlohmann/json.hpp>

namespace dorva::test {
namespace {

// The output folder sits beside the scanned folder, not inside it, so that the command's own
// stdout and stderr files are never listed as units.
class FolderCommand : public SubstationFolder {
protected:
    void SetUp() override {
        SubstationFolder::SetUp();
        scratch = folder.parent_path() / (folder.filename().string() + "-out");
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        units = folder / "unidades";
        fs::create_directories(units);
    }
    void TearDown() override {
        fs::remove_all(scratch);
        SubstationFolder::TearDown();
    }
    Outcome cli(std::vector<std::string> args) const { return run(scratch, DORVA_CLI_PATH, std::move(args)); }
    fs::path scratch, units;
};

bool hasLine(const std::string& out, const std::string& line) {
    // A newline is put in front of the output so the first line matches too; every line, including
    // the last, must end with its own newline.
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST_F(FolderCommand, ListsTheStatusesAndExitsOneWhenSomethingIsWrong) {
    makeEveryStatusFolder(units);
    const Outcome result = cli({"folder", units.string()});
    EXPECT_EQ(result.exit, 1) << result.err;
    // The summary columns are units, units with errors, links, links not ok and repeated
    // locations: 8, 4, 8, 7 and 1 here.
    for (const char* line : {"unidad\tb.qx2\tNODO-B\t1\t0",
                             "vinculo\tb.qx2\tInB\tdescripcion-desactualizada\tOnB\tNODO-A\ta.qx2\tInB03",
                             "vinculo\tb.qx2\tInE\tsin-archivo\tOnB\tNODO-A\tausente.qx2",
                             "vinculo\tc.qx2\tInA\tlocation-distinta\tOnD\tVIEJO\tb.qx2",
                             "location-repetida\tNODO-A\ta.qx2\td.qx2", "resumen\t8\t4\t8\t7\t1"})
        EXPECT_TRUE(hasLine(result.out, line)) << line << "\n" << result.out;
}

TEST_F(FolderCommand, ExitsZeroOnlyWhenEveryFileReadsCleanAndEveryLinkHolds) {
    const auto a = publishingUnit(Variant::dorva2(), "NODO-A");
    save(*a, units / "a.qx2");
    auto b = publishingUnit(Variant::dorva1(), "NODO-B");
    acceptLink(*b, units, 0, {"Mando", "OnB", "NODO-A", "a.qx2"});
    acceptLink(*b, units, 1, {"Nivel", "", "", ""}); // information only
    save(*b, units / "b.qx2");
    Outcome result = cli({"folder", units.string()});
    EXPECT_EQ(result.exit, 0) << result.out << result.err;
    // The information-only input shows as sin-vinculo and counts in the summary as one link not
    // ok, yet the exit is 0, so a link that is absent is not a failure.
    EXPECT_EQ(result.out, "unidad\ta.qx2\tNODO-A\t2\t0\nunidad\tb.qx2\tNODO-B\t1\t0\n"
                          "vinculo\tb.qx2\tInB\tsin-vinculo\t\t\t\nresumen\t2\t0\t2\t1\t0\n");

    // One foreign file is enough for 1.
    std::ofstream(units / "z.qxc") << "nada";
    EXPECT_EQ(cli({"folder", units.string()}).exit, 1);
}

TEST_F(FolderCommand, ALinkFindsAFileWhateverCharactersItsNameHolds) {
    // Names that are plain ones here; the listing shows their control characters as "?".
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"a.qx2", "a.qx2"}, {"bahia\t1.qx2", "bahia?1.qx2"}, {"bahia\\1.qx2", "bahia\\1.qx2"}};
    for (const auto& c : cases) {
        // The folder is recreated for each name, so only the two files of this case are in it.
        fs::remove_all(units);
        fs::create_directories(units);
        save(*publishingUnit(Variant::dorva2(), "NODO-A"), units / c.name);
        auto b = publishingUnit(Variant::dorva1(), "NODO-B");
        acceptLink(*b, units, 0, {"Mando", "OnB", "NODO-A", c.name});
        save(*b, units / "b.qx2");
        const Outcome result = cli({"folder", units.string()});
        EXPECT_EQ(result.exit, 0) << c.shown << "\n" << result.out << result.err;
        EXPECT_TRUE(hasLine(result.out, std::string("unidad\t") + c.shown + "\tNODO-A\t2\t0")) << result.out;
        // Links that hold are not listed as tab lines at all, while the JSON output lists them.
        EXPECT_EQ(result.out.find("vinculo"), std::string::npos) << result.out;
    }
}

TEST_F(FolderCommand, AMissingFolderOrAWrongUsageExitsTwo) {
    // A missing folder, no folder, two folders, --json together with --dot, and an unknown option
    // are each a usage error with nothing on stdout.
    const std::vector<std::vector<std::string>> cases{
        {"folder", (units / "no-existe").string()},
        {"folder"},
        {"folder", units.string(), units.string()},
        {"folder", units.string(), "--json", "--dot"},
        {"folder", units.string(), "--xml"},
    };
    for (const auto& args : cases) {
        const Outcome result = cli(args);
        EXPECT_EQ(result.exit, 2) << args.back();
        EXPECT_TRUE(result.out.empty()) << args.back();
        EXPECT_FALSE(result.err.empty()) << args.back();
    }
}

TEST_F(FolderCommand, JsonReadsBackWithEveryLinkAndNamesThatBreakNoString) {
    makeEveryStatusFolder(units);
    // A name with a quote, a backslash, a tab and a 0x01 byte, which must neither break the JSON
    // string nor reach it raw.
    std::ofstream(units / "raro \"\\\t\x01.qx2") << "x";
    const Outcome result = cli({"folder", units.string(), "--json"});
    EXPECT_EQ(result.exit, 1);
    // With exceptions off, text that does not parse yields a discarded value, so the is_object
    // check fails instead of the test throwing.
    const nlohmann::json root = nlohmann::json::parse(result.out, nullptr, false);
    ASSERT_TRUE(root.is_object()) << result.out;
    std::vector<std::string> keys;
    for (const auto& [key, value] : root.items()) keys.push_back(key);
    // nlohmann::json keeps object keys sorted by default, so this compares the set of keys, not
    // the order they were written in.
    EXPECT_EQ(keys, (std::vector<std::string>{"links", "repeatedLocations", "summary", "units"}));

    const nlohmann::json& units = root["units"];
    // Nine units, because the file with the unusual name counts in addition to the eight from
    // makeEveryStatusFolder.
    ASSERT_EQ(units.size(), 9u);
    EXPECT_EQ(units[1]["file"], "b.qx2");
    EXPECT_EQ(units[1]["generation"], 1);
    EXPECT_EQ(units[0]["outputs"][1]["output"], "OnD");
    EXPECT_EQ(units[0]["outputs"][1]["consumed"], false);
    // After the JSON escapes are decoded the quote and the backslash come back as they are, while
    // the tab and the 0x01 byte show as '?'.
    EXPECT_EQ(units[8]["file"], "raro \"\\??.qx2");
    EXPECT_FALSE(units[8]["problem"].get<std::string>().empty());

    const nlohmann::json& links = root["links"];
    ASSERT_EQ(links.size(), 8u); // the ok one too
    EXPECT_EQ(links[0]["statuses"], nlohmann::json({"ok"}));
    EXPECT_EQ(links[1]["statuses"], nlohmann::json({"descripcion-desactualizada"}));
    EXPECT_EQ(links[1]["staleVariable"], "InB03");
    EXPECT_EQ(links[4]["linkedFile"], "ausente.qx2");

    EXPECT_EQ(root["repeatedLocations"][0]["files"], nlohmann::json({"a.qx2", "d.qx2"}));
    const nlohmann::json& summary = root["summary"];
    EXPECT_EQ(summary["units"], 9);
    // One more than the tab listing's 4, since the unusual file is a unit whose read fails.
    EXPECT_EQ(summary["unitsWithErrors"], 5);
    EXPECT_EQ(summary["links"], 8);
    EXPECT_EQ(summary["linksNotOk"], 7);
    EXPECT_EQ(summary["repeatedLocations"], 1);
}

TEST_F(FolderCommand, DotDrawsTheNetworkThatGraphvizAccepts) {
    makeEveryStatusFolder(units);
    // A name that would end the label and start a statement of its own, were it written as it is.
    std::ofstream(units / "x\\\"];\nz->u0 [\\.qx2") << "x";
    const Outcome graph = cli({"folder", units.string(), "--dot"});
    EXPECT_EQ(graph.exit, 1);
    // A box per file, the missing one as a box of its own; an arrow from its origin per link.
    EXPECT_NE(graph.out.find("u1 [label=\"NODO-B\\nb.qx2\"]"), std::string::npos) << graph.out;
    EXPECT_NE(graph.out.find("u0 -> u1 [label=\"OnB → InA\"]"), std::string::npos) << graph.out;
    EXPECT_NE(graph.out.find("[label=\"ausente.qx2\", style=dashed, color=red]"), std::string::npos);
    std::size_t arrows = 0;
    // Every " -> " is counted; the "z->u0" inside the name has no spaces around the arrow, so it
    // can never add to the count.
    for (std::size_t at = graph.out.find(" -> "); at != std::string::npos; at = graph.out.find(" -> ", at + 1)) ++arrows;
    EXPECT_EQ(arrows, 7u);
    // In the label the backslashes are doubled, the quote is escaped and the newline is shown as
    // '?', so the name stays inside its quoted string.
    EXPECT_NE(graph.out.find("[label=\"x\\\\\\\"];?z->u0 [\\\\.qx2\", color=red]"), std::string::npos);

    // Checked only after the text checks, so those still run when dot is not installed.
    if (!fs::exists("/usr/bin/dot")) GTEST_SKIP() << "Graphviz is not installed";
    std::ofstream(scratch / "red.dot") << graph.out;
    // The graph file is given to dot as its stdin.
    const Outcome svg = run(scratch, "dot", {"-Tsvg"}, scratch / "red.dot");
    EXPECT_EQ(svg.exit, 0) << svg.err;
    EXPECT_NE(svg.out.find("<svg"), std::string::npos);
    // An empty stderr means dot accepted the graph without any warning.
    EXPECT_TRUE(svg.err.empty()) << svg.err;
}

} // namespace
} // namespace dorva::test
