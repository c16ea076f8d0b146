// The file of a new document and of one with every field edited, for each program, byte for byte as
// the program saves it: a key misspelt or swapped in the shared key tables changes these bytes even
// though the writer and the reader, agreeing with each other, would still read it back.
//
// A deliberate change of the format rewrites them: run this test program with DORVA_WRITE_GOLDEN=1
// (e.g. `DORVA_WRITE_GOLDEN=1 build-test/tests/core_fileformat --gtest_filter='Golden*'`), then read
// `git diff tests/fixtures/golden` line by line before committing the new files.

#include "RichDocument.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigReader.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/FileAccess.h"
#include "core/logic/Workspace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
    const Variant* variant;
    bool edited;
    const char* file;
};

const GoldenCase kGoldenCases[]{
    {&Variant::dorva2(), false, "dorva2-nuevo.qx2"},
    {&Variant::dorva2(), true, "dorva2-editado.qx2"},
    {&Variant::dorva1(), false, "dorva1-nuevo.qx2"},
    {&Variant::dorva1(), true, "dorva1-editado.qx2"},
};

// The first line where two texts part, for a message that points at the key.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const auto lineAround = [at](const std::string& text) {
        const std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return text.substr(from, text.find('\r', from) - from);
    };
    return "golden: \"" + lineAround(expected) + "\", written: \"" + lineAround(actual) + "\"";
}

class Golden : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("golden-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The bytes the program saves for `doc`.
    std::string saved(const ConfigDocument& doc, const std::string& name) const {
        const std::string path = (dir / name).string();
        std::string error;
        EXPECT_TRUE(saveTextLines(path, writeConfiguration(doc, false), &error)) << error;
        return loadFileBytes(path, kMaxConfigurationBytes).value_or("");
    }

    fs::path dir;
};

TEST_P(Golden, SavingGivesTheStoredFileAndReadingItSavesItAgainUnchanged) {
    const GoldenCase& c = GetParam();
    Workspace built(*c.variant, ',');
    if (c.edited) testing::fillEveryField(built.document());
    const std::string written = saved(built.document(), "built.qx2");
    const fs::path golden = fs::path(DORVA_FIXTURES) / "golden" / c.file;

    if (std::getenv("DORVA_WRITE_GOLDEN")) {
        ASSERT_TRUE(saveBytesAtomically(golden.string(), written));
        GTEST_SKIP() << "rewrote " << golden << "; review it with git diff before committing";
    }

    const auto stored = loadFileBytes(golden.string(), kMaxConfigurationBytes);
    ASSERT_TRUE(stored) << golden << " is missing (DORVA_WRITE_GOLDEN=1 writes it)";
    EXPECT_TRUE(*stored == written)
        << c.file << " differs from what the program saves: " << firstDifference(*stored, written)
        << "\nA wrong key in the key tables shows here; a deliberate change of the format is stored again with "
           "DORVA_WRITE_GOLDEN=1 (see the top of this file).";

    // Read as Open reads it, then saved again: the same bytes.
    std::string problem;
    const auto text = loadText(golden.string(), kMaxConfigurationBytes, &problem);
    ASSERT_TRUE(text) << problem;
    ASSERT_TRUE(checkFileVersion(*c.variant, *text));
    Workspace read(*c.variant, ',');
    std::vector<std::string> messages;
    readConfiguration(read.document(), *text, ReadFeedback{[&](const Message& m) { messages.push_back(m.text); }, {}});
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::string again = saved(read.document(), "again.qx2");
    EXPECT_TRUE(again == *stored) << firstDifference(*stored, again);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Golden, ::testing::ValuesIn(kGoldenCases), [](const auto& info) {
    return std::string(info.param.variant->programName) + (info.param.edited ? "Edited" : "New");
});

} // namespace
} // namespace dorva
