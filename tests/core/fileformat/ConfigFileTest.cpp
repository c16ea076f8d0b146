/*
 * Checks saving a configuration as Windows-1252 text with CRLF ends and opening it back, and
 * refusing a file written by the other program generation. It also checks saving bytes atomically.
 * The fixture gives each test an empty temporary directory of its own and removes it afterwards,
 * and bytesOf reads a file's raw bytes to check them.
 */
#include "core/document/ConfigDocument.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorva {
namespace {

namespace fs = std::filesystem;

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named by process id and test name, so neither other runs nor other tests of this fixture
        // share the directory.
        dir = fs::temp_directory_path() / ("dorva-file-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run with the same name left behind, so directory counts start
        // from zero.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads in binary mode, so CRLF pairs and Windows-1252 bytes arrive just as they were written.
    static std::string bytesOf(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(ConfigFileTest, WritesWindows1252WithCrLfAndReadsItBack) {
    const fs::path file = dir / "nueva.qx2";
    ConfigDocument doc(Variant::dorva2());
    ASSERT_TRUE(saveTextLines(file, writeConfiguration(doc, false)));
    const std::string bytes = bytesOf(file);
    // In Windows-1252, 'ó' is the single byte 0xF3, so finding this line proves the text was
    // encoded rather than left as UTF-8.
    EXPECT_NE(bytes.find("Version=Versi\xF3n 2.1\r\n"), std::string::npos);
    // The last group's empty line also ends with CRLF, so the file ends in two line ends.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");

    ConfigDocument opened(Variant::dorva2());
    MessageLog log;
    const OpenedFile result = openConfiguration(opened, file, ReadFeedback{log.sink(), {}});
    EXPECT_EQ(result.result, OpenResult::Opened);
    // A file the program writes itself carries no system information group.
    EXPECT_FALSE(result.hasSystemInformation);
    EXPECT_TRUE(log.messages.empty());
    // Opening and writing again gives the same lines as writing the original document.
    EXPECT_EQ(writeConfiguration(opened, false), writeConfiguration(doc, false));
}

TEST_F(ConfigFileTest, EachProgramRefusesTheOthersFilesAndLeavesItsDocumentAlone) {
    const fs::path file = dir / "v1.qx2";
    ASSERT_TRUE(saveTextLines(file, writeConfiguration(ConfigDocument(Variant::dorva1()), false)));
    ConfigDocument doc(Variant::dorva2());
    doc.location = "KEEPME";
    // The refusal happens before anything is read into the document, so the location set just
    // before survives.
    EXPECT_EQ(openConfiguration(doc, file, {}).result, OpenResult::VersionRefused);
    EXPECT_EQ(doc.location, "KEEPME");
    EXPECT_EQ(openConfiguration(doc, dir / "missing.qx2", {}).result, OpenResult::Unreadable);
    EXPECT_EQ(unknownFormatMessage().text,
              "El archivo que intenta abrir\ntiene formato desconocido, o a\nsido generado por otra versión\ndel programa.");
}

TEST_F(ConfigFileTest, AFailedWriteLeavesTheTargetWholeAndNoTemporaryFile) {
    // A target that cannot be replaced: the rename fails after the data was written.
    const fs::path blocked = dir / "carpeta.qx2";
    // A directory that is not empty stands where the file should go, so the final replace cannot
    // take its place.
    fs::create_directories(blocked / "dentro");
    std::string error;
    EXPECT_FALSE(saveBytesAtomically(blocked, "datos", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(blocked / "dentro"));
    // Only the blocked directory is left in `dir`: the failed save removed its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A missing parent directory also fails, before anything is written.
    EXPECT_FALSE(saveBytesAtomically(dir / "no-existe" / "x.qx2", "datos", &error));

    const fs::path file = dir / "x.qx2";
    ASSERT_TRUE(saveBytesAtomically(file, "primero"));
    ASSERT_TRUE(saveBytesAtomically(file, "segundo"));
    EXPECT_EQ(bytesOf(file), "segundo");
    // Two entries remain, the blocked directory and x.qx2. The second save replaced the file and
    // left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

} // namespace
} // namespace dorva
