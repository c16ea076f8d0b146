/*
 * Checks prepareReceptionFile, which vets the file a reception will write before anything is asked
 * of the unit, and receptionChoice, which maps each reception kind to its request, reply kind and
 * dialog title. A refusal comes back as an optional carrying a text and a title, and an empty
 * result means the choice is accepted. Each test runs in a fresh directory that SetUp makes and
 * TearDown deletes.
 */
#include "core/comm/ReceptionFile.h"
#include "core/fileformat/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

class ReceptionFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps separate test processes from sharing files.
        dir_ = fs::temp_directory_path() / ("reception-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    // remove_all also clears the FIFO, directory and symlink that the refusal test leaves behind.
    void TearDown() override { fs::remove_all(dir_); }
    // This only builds a path inside the test directory. It creates nothing, so each test decides
    // what exists on disk.
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// The extension must match the kind. "a.QXC" passing shows the check ignores case, and "r", which
// has no extension, is refused.
TEST_F(ReceptionFileTest, ExtensionMustBeTheKindsOwn) {
    struct Case {
        ReceptionKind kind;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {ReceptionKind::Configuration, "a.qxc", true},  {ReceptionKind::Configuration, "a.QXC", true},
        {ReceptionKind::Configuration, "a.qx2", false}, {ReceptionKind::Records, "r.csv", true},
        {ReceptionKind::Records, "r", false},           {ReceptionKind::State, "s.txt", true},
        {ReceptionKind::State, "s.csv", false},
    };
    for (const auto& c : cases) {
        const auto refusal = prepareReceptionFile(c.kind, path(c.name));
        // A refusal is present exactly when the case is not accepted.
        EXPECT_EQ(!refusal, c.accepted) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->text, "Extensión de archivo no válida");
            EXPECT_EQ(refusal->title, kTitleWarning);
            // A refused choice must not leave a file behind.
            EXPECT_FALSE(fs::exists(path(c.name))) << c.name;
        }
    }
}

// Preparing writes nothing to the chosen file. An existing file keeps its bytes, and a new name is
// not created.
TEST_F(ReceptionFileTest, ChosenFileIsLeftAsItWasUntilTheReplyHasCome) {
    { std::ofstream(path("old.csv")) << "old records"; }
    EXPECT_FALSE(prepareReceptionFile(ReceptionKind::Records, path("old.csv")));
    std::ifstream in(path("old.csv"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old records");
    EXPECT_FALSE(prepareReceptionFile(ReceptionKind::Records, path("new.csv")));
    EXPECT_FALSE(fs::exists(path("new.csv")));
    // Only old.csv may remain, so anything prepareReceptionFile writes while checking must be gone
    // again.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1) << "no temporary file left";
}

// Each target has an accepted extension, so only the file's own state can cause the refusal. The
// cases are a missing folder, a read-only file, a FIFO, a directory, and a symlink to the open
// configuration.
TEST_F(ReceptionFileTest, FileThatCannotBeReplacedIsRefusedWithTheReason) {
    { std::ofstream(path("ro.txt")) << "KEEP"; }
    fs::permissions(path("ro.txt"), fs::perms::owner_read);
    ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0644), 0);
    fs::create_directories(path("folder.txt"));
    { std::ofstream(path("open.qxc")) << "[Version archivo]"; }
    // Refusing the link shows the check compares the file it resolves to, not just the path text.
    fs::create_symlink(path("open.qxc"), path("link.qxc"));
    struct Case {
        ReceptionKind kind;
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {ReceptionKind::State, path("missing/folder/s.txt"), "No se puede abrir el archivo\nNo existe"},
        {ReceptionKind::State, path("ro.txt"), "No se puede abrir el archivo\nEl archivo es de solo lectura"},
        {ReceptionKind::State, path("pipe.txt"), std::string("No se puede abrir el archivo\n") + kProblemNotRegular},
        {ReceptionKind::State, path("folder.txt"), std::string("No se puede abrir el archivo\n") + kProblemFolder},
        {ReceptionKind::Configuration, path("link.qxc"), kMessageReceptionOverOpenFile},
    };
    for (const auto& c : cases) {
        // The third argument is the path of the configuration now open.
        const auto refusal = prepareReceptionFile(c.kind, c.file, path("open.qxc"));
        ASSERT_TRUE(refusal) << c.file;
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->title, kTitleError);
    }
    // A different configuration is accepted with the same open file, so only that file is
    // protected.
    EXPECT_FALSE(prepareReceptionFile(ReceptionKind::Configuration, path("other.qxc"), path("open.qxc")));
    std::ifstream in(path("ro.txt"));
    // The refused read-only file keeps its bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "KEEP");
}

TEST(ReceptionChoice, KindsGiveTheirRequestsAndReplies) {
    EXPECT_STREQ(receptionChoice(ReceptionKind::Configuration).request, "Leer Configuracion\r\n");
    EXPECT_EQ(receptionChoice(ReceptionKind::Records).reply, ReplyKind::Records);
    EXPECT_STREQ(receptionChoice(ReceptionKind::State).title, "Guardar Información");
}

} // namespace
} // namespace dorva
