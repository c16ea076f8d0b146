/*
 * Checks the folder reader against a folder with one case for each status. It covers which files
 * become units, each link's statuses, the summary counts and the tab-separated lines written from
 * a report. Other tests cover folders that cannot be read, progress and cancellation with several
 * workers, and a large folder read while one file is being rewritten. Most tests use
 * makeEveryStatusFolder, and the rest write their own files into the fixture's temporary folder.
 */
#include "SubstationFolder.h"

#include "core/substation/FolderModel.h"
#include "core/substation/FolderText.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace dorva::test {
namespace {

// One expected entry of report.links, with an empty stale variable when no variable is stale.
struct ExpectedLink {
    const char* file;
    const char* input;
    std::vector<LinkStatus> statuses;
    const char* staleVariable;
};

class EveryStatus : public SubstationFolder {
protected:
    void SetUp() override {
        SubstationFolder::SetUp();
        makeEveryStatusFolder(folder);
    }
};

TEST_F(EveryStatus, ListsEveryUnitWithItsGenerationLocationAndVerdict) {
    // The report must come out the same with one worker or three.
    for (const int workers : {1, 3}) {
        const FolderReport report = readFolder(folder.string(), {workers, {}, nullptr});
        ASSERT_TRUE(report.problem.empty());
        ASSERT_EQ(report.units.size(), 8u);
        struct Unit {
            const char* file;
            int generation;
            const char* location;
            bool errors;
            const char* problem;
        };
        // Units come in file-name order, and notas.txt is not among them. Files that do not read
        // as units have generation 0, no location and a problem: f has foreign content, g is a
        // symbolic link and h a directory.
        const Unit expected[]{
            {"a.qx2", 2, "NODO-A", false, ""},       {"b.qx2", 1, "NODO-B", false, ""},
            {"c.qx2", 2, "NODO-C", false, ""},       {"d.qx2", 2, "NODO-A", true, ""},
            {"e.qxc", 2, "NODO-A", false, ""},       {"f.qx2", 0, "", false, kProblemForeign},
            {"g.qx2", 0, "", false, kProblemLink}, {"h.qx2", 0, "", false, kProblemFolder},
        };
        for (std::size_t u = 0; u < 8; ++u) {
            const UnitFile& unit = report.units[u];
            SCOPED_TRACE(unit.file);
            EXPECT_EQ(unit.file, expected[u].file);
            EXPECT_EQ(unit.generation, expected[u].generation);
            EXPECT_EQ(unit.location, expected[u].location);
            EXPECT_EQ(unit.errors > 0, expected[u].errors);
            EXPECT_EQ(unit.problem, expected[u].problem);
        }
        EXPECT_TRUE(report.units[4].readBack);
        ASSERT_EQ(report.units[0].outputs.size(), 2u);
        EXPECT_EQ(report.units[0].outputs[0].output, "OnB");
        EXPECT_EQ(report.units[0].outputs[1].kind, RemoteKind::Analog);
        // a's OnB feeds b, its OnD nobody; both of b's feed c.
        EXPECT_EQ(report.consumed[0], (std::vector<bool>{true, false}));
        EXPECT_EQ(report.consumed[1], (std::vector<bool>{true, true}));

        ASSERT_EQ(report.repeatedLocations.size(), 1u);
        // e also has location NODO-A but is not listed with a and d, so a read-back copy does not
        // count as a repeat.
        EXPECT_EQ(report.repeatedLocations[0].location, "NODO-A");
        EXPECT_EQ(report.repeatedLocations[0].files, (std::vector<std::string>{"a.qx2", "d.qx2"}));
        EXPECT_FALSE(report.clean());
    }
}

TEST_F(EveryStatus, ChecksEveryLinkAgainstTheFileItNames) {
    const FolderReport report = readFolder(folder.string());
    using S = LinkStatus;
    // Links run unit by unit in input order. InC names OnB under type Nivel while OnB is Mando.
    // InD names OnC, which a left untyped. InE names a missing file, and InF has no origin. c's
    // InA gives location VIEJO while b's is NODO-B.
    const ExpectedLink expected[]{
        {"b.qx2", "InA", {S::Ok}, ""},
        {"b.qx2", "InB", {S::StaleDescription}, "InB03"},
        {"b.qx2", "InC", {S::OtherType}, ""},
        {"b.qx2", "InD", {S::UntypedOutput}, ""},
        {"b.qx2", "InE", {S::NoFile}, ""},
        {"b.qx2", "InF", {S::Unlinked}, ""},
        {"c.qx2", "InA", {S::OtherLocation}, ""},
        {"c.qx2", "InB", {S::StaleDescription}, "InB01"},
    };
    ASSERT_EQ(report.links.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const LinkCheck& link = report.links[i];
        const UnitFile& unit = report.units[link.unit];
        SCOPED_TRACE(unit.file + " " + unit.inputs[link.input].input);
        EXPECT_EQ(unit.file, expected[i].file);
        EXPECT_EQ(unit.inputs[link.input].input, expected[i].input);
        EXPECT_EQ(link.statuses, expected[i].statuses);
        EXPECT_EQ(link.staleVariable, expected[i].staleVariable);
    }
    // What the dialog would build now, as the refresh of a stale link brings it.
    EXPECT_EQ(report.links[7].descriptions, (std::vector<std::string>{"NODO-B-IdA03-Bomba 2"}));
    EXPECT_EQ(report.links[1].descriptions.size(), 12u);
    EXPECT_EQ(report.links[1].descriptions[0], "NODO-A-IdA03-Bomba");

    const FolderSummary& s = report.summary;
    EXPECT_EQ(s.units, 8);
    EXPECT_EQ(s.unitsWithErrors, 4); // d, and f, g, h that do not read
    // Only b's InA is ok, so 7 of the 8 links are counted as not ok.
    EXPECT_EQ(s.links, 8);
    EXPECT_EQ(s.linksNotOk, 7);
    EXPECT_EQ(s.repeatedLocations, 1);
}

TEST_F(EveryStatus, WritesOneLinePerUnitStatusAndRepeatedLocationThenTheSummary) {
    const FolderReport report = readFolder(folder.string());
    const std::string dErrors = std::to_string(report.units[3].errors);
    // Line kinds in order are unidad (file, location, generation, errors), ilegible (problem) and
    // vinculo (file, input, status, origin, location, linked file and the stale variable when
    // there is one), then location-repetida and resumen with the five counts. An unlinked input
    // leaves its last three fields blank.
    const std::vector<std::string> expected{
        "unidad\ta.qx2\tNODO-A\t2\t0",
        "unidad\tb.qx2\tNODO-B\t1\t0",
        "unidad\tc.qx2\tNODO-C\t2\t0",
        "unidad\td.qx2\tNODO-A\t2\t" + dErrors,
        "unidad\te.qxc\tNODO-A\t2\t0",
        std::string("ilegible\tf.qx2\t") + kProblemForeign,
        std::string("ilegible\tg.qx2\t") + kProblemLink,
        std::string("ilegible\th.qx2\t") + kProblemFolder,
        "vinculo\tb.qx2\tInB\tdescripcion-desactualizada\tOnB\tNODO-A\ta.qx2\tInB03",
        "vinculo\tb.qx2\tInC\ttipo-distinto\tOnB\tNODO-A\ta.qx2",
        "vinculo\tb.qx2\tInD\tsalida-sin-tipo\tOnC\tNODO-A\ta.qx2",
        "vinculo\tb.qx2\tInE\tsin-archivo\tOnB\tNODO-A\tausente.qx2",
        "vinculo\tb.qx2\tInF\tsin-vinculo\t\t\t",
        "vinculo\tc.qx2\tInA\tlocation-distinta\tOnD\tVIEJO\tb.qx2",
        "vinculo\tc.qx2\tInB\tdescripcion-desactualizada\tOnB\tNODO-B\tb.qx2\tInB01",
        "location-repetida\tNODO-A\ta.qx2\td.qx2",
        "resumen\t8\t4\t8\t7\t1",
    };
    EXPECT_EQ(folderLines(report), expected);
}

TEST_F(SubstationFolder, ALinkCarriesEveryStatusThatHolds) {
    const auto a = publishingUnit(Variant::dorva2(), "NODO-A");
    save(*a, folder / "a.qx2");
    auto b = publishingUnit(Variant::dorva2(), "NODO-B");
    acceptLink(*b, folder, 0, {"Mando", "OnB", "NODO-A", "a.qx2"});
    save(*b, folder / "b.qx2");
    EXPECT_TRUE(readFolder(folder.string()).clean());

    // a moved and its input renamed: the stored location and description are both out of date.
    a->document().location = "NODO-A2";
    a->document().stores.knt[0].inputs[2].description = "Valvula";
    a->rebuildBoards();
    save(*a, folder / "a.qx2");
    const FolderReport report = readFolder(folder.string());
    ASSERT_EQ(report.links.size(), 1u);
    // One link can fail several checks, and all of them are listed, location first.
    EXPECT_EQ(report.links[0].statuses,
              (std::vector<LinkStatus>{LinkStatus::OtherLocation, LinkStatus::StaleDescription}));
    // Built with the stored location, as the dialog accepted unchanged builds it.
    EXPECT_EQ(report.links[0].descriptions, (std::vector<std::string>{"NODO-A-IdA03-Valvula"}));
    EXPECT_FALSE(report.clean());
}

TEST_F(SubstationFolder, AFolderThatCannotBeReadIsAProblemOfItsOwn) {
    EXPECT_FALSE(readFolder((folder / "no-existe").string()).problem.empty());
    std::ofstream(folder / "a.qx2") << "x";
    EXPECT_FALSE(readFolder((folder / "a.qx2").string()).problem.empty());
    // The folder named with a trailing /. still reads as a folder; the a.qx2 holding x is a
    // problem of that unit, not of the folder.
    const FolderReport empty = readFolder((folder / "").string() + "/.");
    EXPECT_TRUE(empty.problem.empty());
}

TEST_F(SubstationFolder, ReportsProgressAndStopsWhenCancelled) {
    for (int i = 0; i < 6; ++i) std::ofstream(folder / ("u" + std::to_string(i) + ".qx2")) << "x";
    std::vector<int> done;
    // Even with two workers, the callback sees done counts 1 to 6 in order, each with a total of
    // 6.
    const FolderReport all = readFolder(folder.string(), {2, [&](int d, int total) {
                                                              EXPECT_EQ(total, 6);
                                                              done.push_back(d);
                                                          },
                                                          nullptr});
    EXPECT_EQ(all.units.size(), 6u);
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::atomic<bool> cancel{false};
    // The flag goes up from the callback after the second file. A cancelled report keeps no units
    // and is never clean.
    const FolderReport stopped = readFolder(folder.string(), {1, [&](int d, int) { cancel = d >= 2; }, &cancel});
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.units.empty());
    EXPECT_FALSE(stopped.clean());
}

TEST_F(SubstationFolder, TenThousandFilesAndAFileChangingWhileReadAreReadToTheEnd) {
    // Each x file holds only its number, so each one reads as foreign.
    for (int i = 0; i < 10000; ++i) std::ofstream(folder / ("x" + std::to_string(i) + ".qx2")) << i;
    const auto unit = publishingUnit(Variant::dorva2(), "NODO-A");
    save(*unit, folder / "a.qx2");
    const std::string whole = [&] {
        std::ifstream in(folder / "a.qx2", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // One thread keeps rewriting a.qx2 in place, cut at ever other lengths, while the folder is read.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Each pass truncates a.qx2 to its first n bytes, and stepping n by 997 modulo the length
        // cuts it at shifting points, including 0.
        for (std::size_t n = 0; !stop; n = (n + 997) % whole.size())
            std::ofstream(folder / "a.qx2", std::ios::binary | std::ios::trunc) << whole.substr(0, n);
    });
    const FolderReport report = readFolder(folder.string());
    stop = true;
    writer.join();
    ASSERT_EQ(report.units.size(), 10001u);
    // a.qx2 sorts first and may be caught cut or whole, so the count is only bounded below by the
    // 10000 x files.
    EXPECT_GE(report.summary.unitsWithErrors, 10000);
    for (std::size_t u = 1; u < report.units.size(); ++u) EXPECT_EQ(report.units[u].problem, kProblemForeign);
}

} // namespace
} // namespace dorva::test
