/*
 * Tests keepBackupCopy and the recent-file list helpers. Before a save, keepBackupCopy copies the
 * file's current content into a Copias folder beside it, under the file's stem plus a local time
 * stamp. It then prunes older copies of that same file down to a keep count. The fixture's save
 * helper keeps the program's order, copy first and file second, so each copy holds what the save
 * replaces. Each test works in its own temporary folder.
 */
#include "core/fileformat/BackupCopies.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/RecentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace dorva {
namespace {

namespace fs = std::filesystem;

// Builds a time on one fixed day; tm_mon counts from zero and tm_year from 1900, and tm_isdst -1
// lets mktime decide on daylight saving, so the stamp shows the given clock time.
std::time_t localTime(int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class BackupCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrent runs apart.
        dir = fs::temp_directory_path() / ("dorva-copias-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "conf1.qx2").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Empty when no copy folder was ever made.
    std::set<std::string> copies() const {
        std::set<std::string> names;
        if (fs::exists(dir / "Copias"))
            for (const auto& e : fs::directory_iterator(dir / "Copias"))
                names.insert(e.path().filename().string());
        return names;
    }
    // Saves `lines` as the program does: a copy of what was there, then the file.
    BackupResult save(const Lines& lines, std::time_t now, int keep = kDefaultBackupCount) {
        // Must run before the write: afterwards the file would already hold the new lines, and the
        // copy would match them.
        BackupResult result = keepBackupCopy(file, lines, keep, now);
        EXPECT_TRUE(saveTextLines(file, lines));
        return result;
    }

    fs::path dir;
    std::string file;
};

TEST_F(BackupCopiesTest, KeepsThePreviousContentUnderItsTime) {
    // The first save finds no file and so makes no copy.
    EXPECT_FALSE(save({"[A]", "x=1", ""}, localTime(9, 0, 0)).copy); // nothing to keep yet
    const BackupResult second = save({"[A]", "x=2", ""}, localTime(10, 5, 9));
    ASSERT_TRUE(second.copy);
    EXPECT_FALSE(second.failure);
    // The stamp ends with the save time 10:05:09 as hhmmss, and the copy holds x=1, the content
    // being replaced.
    EXPECT_EQ(*second.copy, (dir / "Copias" / "conf1-20261213-100509.qx2").string());
    EXPECT_EQ(loadTextLines(*second.copy), (Lines{"[A]", "x=1", ""}));
    EXPECT_EQ(loadTextLines(file), (Lines{"[A]", "x=2", ""}));
}

TEST_F(BackupCopiesTest, NoCopyWhenOffOrUnchanged) {
    save({"[A]", "x=1", ""}, localTime(9, 0, 0));
    struct Case {
        const char* name;
        Lines lines;
        int keep;
    };
    const Case cases[] = {{"unchanged", {"[A]", "x=1", ""}, 10}, {"turned off", {"[A]", "x=9", ""}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Identical content, or a keep count of zero, makes neither a copy nor the folder; keep 1
        // with changed content does make one.
        EXPECT_FALSE(keepBackupCopy(file, c.lines, c.keep, localTime(9, 1, 0)).copy);
    }
    EXPECT_TRUE(copies().empty());
    EXPECT_TRUE(keepBackupCopy(file, {"[A]", "x=9", ""}, 1, localTime(9, 1, 0)).copy);
}

TEST_F(BackupCopiesTest, KeepsTheNewestCopiesOfThisFileOnly) {
    fs::create_directories(dir / "Copias");
    // Files of another stem, another extension, or without a stamp are neither counted nor pruned.
    for (const char* other : {"otro-20200101-000000.qx2", "conf1-notas.txt", "conf1-20200101-000000.qxc"})
        std::ofstream(dir / "Copias" / other) << "x";
    // Six saves one second apart with keep 3: the first makes no copy, and the next five copy x=0
    // to x=4 at seconds 1 to 5.
    for (int i = 0; i < 6; ++i)
        save({"[A]", "x=" + std::to_string(i), ""}, localTime(11, 0, i), 3);
    // Two saves within the same second keep both earlier contents.
    save({"[A]", "x=6", ""}, localTime(11, 0, 5), 3);
    // The repeated second 5 gets a -2 suffix and holds x=5; pruning to three leaves seconds 4, 5
    // and 5-2, while the foreign files stay.
    const std::set<std::string> expected{
        "conf1-20261213-110004.qx2", "conf1-20261213-110005.qx2", "conf1-20261213-110005-2.qx2",
        "otro-20200101-000000.qx2",  "conf1-notas.txt",           "conf1-20200101-000000.qxc"};
    EXPECT_EQ(copies(), expected);
    EXPECT_EQ(loadTextLines((dir / "Copias" / "conf1-20261213-110005-2.qx2").string()), (Lines{"[A]", "x=5", ""}));
}

// A file whose name nearly fills the file system's 255 bytes still gets its copies: the copy's name
// keeps as much of the name as fits beside the stamp, cut between characters.
TEST_F(BackupCopiesTest, ALongNameIsCutToFitItsCopies) {
    // The cut falls inside the "ñ": it goes back to the character's start.
    file = (dir / (std::string(227, 'n') + "ñ" + std::string(20, 'n') + ".qx2")).string();
    // All four saves share one second, so later copies take suffixes; with keep 2 the first save
    // makes no copy, and one of the three copies is pruned.
    for (int i = 0; i < 4; ++i) {
        const BackupResult result = save({"[A]", "x=" + std::to_string(i), ""}, localTime(12, 0, 0), 2);
        EXPECT_FALSE(result.failure) << i;
        EXPECT_EQ(result.copy.has_value(), i > 0) << i;
    }
    const std::set<std::string> names = copies();
    ASSERT_EQ(names.size(), 2u) << "the oldest copy pruned";
    for (const std::string& name : names) {
        // Every copy name fits the 255-byte limit and keeps the 227 n characters followed directly
        // by the stamp, so the split character was dropped whole.
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.rfind(std::string(227, 'n') + "-20261213-120000", 0), 0u) << name;
    }
    EXPECT_EQ(loadTextLines(file), (Lines{"[A]", "x=3", ""}));
}

TEST_F(BackupCopiesTest, ACopyThatCannotBeWrittenIsReported) {
    save({"[A]", "x=1", ""}, localTime(9, 0, 0));
    // A plain file named Copias stands where the folder must go, so the copy cannot be written.
    std::ofstream(dir / "Copias") << "not a folder";
    const BackupResult result = save({"[A]", "x=2", ""}, localTime(9, 0, 1));
    EXPECT_FALSE(result.copy);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->title, "Advertencia");
    EXPECT_EQ(result.failure->text.rfind("No se pudo guardar la copia de seguridad\n", 0), 0u);
    // The failure is reported but does not stop the save itself.
    EXPECT_EQ(loadTextLines(file), (Lines{"[A]", "x=2", ""}));
}

TEST(RecentFilesTest, NewestFirstEachOnceAtMostEight) {
    std::vector<std::string> list;
    // Ten adds leave the eight newest, 9 down to 2; adding 5 again moves it to the front instead
    // of repeating it.
    for (int i = 0; i < 10; ++i)
        list = withRecentFile(list, "/c/" + std::to_string(i) + ".qx2");
    list = withRecentFile(list, "/c/5.qx2");
    EXPECT_EQ(list, (std::vector<std::string>{"/c/5.qx2", "/c/9.qx2", "/c/8.qx2", "/c/7.qx2", "/c/6.qx2", "/c/4.qx2",
                                              "/c/3.qx2", "/c/2.qx2"}));
    // Removal drops the single entry, leaving seven.
    list = withoutRecentFile(list, "/c/8.qx2");
    EXPECT_EQ(list.size(), 7u);
    EXPECT_EQ(std::count(list.begin(), list.end(), "/c/8.qx2"), 0);
}

TEST(RecentFilesTest, ADamagedStoredListIsShownWithEachPathOnceAndNoEmptyEntry) {
    const std::vector<std::string> stored{"/a.qx2", "", "/b.qx2", "/a.qx2", "/c.qx2", "/d.qx2", "/e.qx2",
                                          "/f.qx2", "/g.qx2", "/b.qx2", "/h.qx2", "/i.qx2"};
    const std::vector<std::string> shown{"/a.qx2", "/b.qx2", "/c.qx2", "/d.qx2",
                                         "/e.qx2", "/f.qx2", "/g.qx2", "/h.qx2"};
    // The empty entry and the later repeats of a and b are dropped, and the list is cut at eight.
    EXPECT_EQ(recentFilesFrom(stored), shown);
    const std::vector<std::string> added{"/g.qx2", "/a.qx2", "/b.qx2", "/c.qx2", "/d.qx2", "/e.qx2", "/f.qx2", "/h.qx2"};
    // Adding to the raw stored list cleans it the same way, with the added path first.
    EXPECT_EQ(withRecentFile(stored, "/g.qx2"), added);
}

} // namespace
} // namespace dorva
