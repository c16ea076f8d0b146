/*
 * Tests the file access layer, each test in a fresh temporary folder: loadFileBytes reads only
 * regular files within a byte limit, and checkReplaceable and saveBytesAtomically refuse read-only
 * files, pipes, devices and folders. They also check replacement through a symlink, kept owner,
 * group and mode, names near the length limit, simulated write failures, removal of stale
 * temporary files and sameFile. The fixture helpers write files, make FIFOs and count folder
 * entries. Several tests end by counting entries to prove that no temporary file was left beside
 * the target.
 */
#include "core/fileformat/FileAccess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps two test programs running at once apart, and remove_all
        // first clears a folder left by an earlier process that had the same id.
        dir = fs::temp_directory_path() / ("file-access-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    std::string write(const char* name, const std::string& bytes) const {
        // The unnamed stream is flushed and closed at the end of this statement, so the bytes are
        // on disk before the path is returned.
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    static std::string bytesOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string fifo(const char* name) const {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(::mkfifo(path(name).c_str(), 0644), 0);
        return path(name);
    }
    // Counts every entry directly in the folder, hidden ones included, which is how a leftover
    // temporary file with a leading dot is noticed.
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

    fs::path dir;
};

// With a limit of 64, a file of exactly 64 bytes is read and one of 65 refused, so the limit is
// inclusive; the link case shows a symlink to a regular file is followed.
TEST_F(FileAccessTest, ReadsOnlyRegularFilesWithinTheirSize) {
    write("small.qx2", "12345");
    write("exact.qx2", std::string(64, 'x'));
    write("over.qx2", std::string(65, 'x'));
    fifo("pipe.qx2");
    fs::create_directories(dir / "folder.qx2");
    fs::create_symlink(path("small.qx2"), path("link.qx2"));
    struct Case {
        std::string path;
        std::optional<std::string> bytes; // nothing: refused
        std::string problem;
    };
    const Case cases[] = {
        {path("small.qx2"), "12345", ""},
        {path("link.qx2"), "12345", ""},
        {path("exact.qx2"), std::string(64, 'x'), ""},
        {path("over.qx2"), std::nullopt, "El archivo supera el tamaño máximo de 64 bytes"},
        {path("pipe.qx2"), std::nullopt, kProblemNotRegular}, // must not block waiting for a writer
        {"/dev/zero", std::nullopt, kProblemNotRegular},      // must not read for ever
        {path("folder.qx2"), std::nullopt, kProblemFolder},
        {path("missing.qx2"), std::nullopt, "No existe"},
    };
    for (const auto& c : cases) {
        std::string problem;
        // Both the bytes and the problem are checked for every case, so a successful read must
        // also leave the problem empty.
        EXPECT_EQ(loadFileBytes(c.path, 64, &problem), c.bytes) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    // The message names a large limit in MiB rather than bytes.
    EXPECT_EQ(tooLargeProblem(kMaxConfigurationBytes), "El archivo supera el tamaño máximo de 16 MiB");
    EXPECT_EQ(tooLargeProblem(kMaxRecordsBytes), "El archivo supera el tamaño máximo de 64 MiB");
}

TEST_F(FileAccessTest, RefusesToReplaceWhatIsNoWritableRegularFile) {
    const std::string readOnly = write("solo-lectura.qx2", "KEEP");
    ::chmod(readOnly.c_str(), 0444);
    const std::string pipe = fifo("pipe.qx2");
    fs::create_directories(dir / "folder.qx2");
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {readOnly, kProblemReadOnly},
        {pipe, kProblemNotRegular},
        {path("folder.qx2"), kProblemFolder},
        {path("no-existe/x.qx2"), "No existe"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(checkReplaceable(c.path, &problem)) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
        std::string error;
        EXPECT_FALSE(saveBytesAtomically(c.path, "NEW", &error)) << c.path;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // A device is only looked at, never written to, even where the process could.
    std::string problem;
    EXPECT_FALSE(checkReplaceable("/dev/null", &problem));
    EXPECT_EQ(problem, kProblemNotRegular);

    EXPECT_EQ(bytesOf(readOnly), "KEEP");
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    // The three entries are the read-only file, the pipe and the folder; a fourth would be a
    // temporary file left by a refused save.
    EXPECT_EQ(entries(), 3u) << "no temporary file left";
    // A path that does not exist yet is accepted when its folder exists, unlike no-existe/x.qx2,
    // whose folder is missing.
    EXPECT_TRUE(checkReplaceable(path("nuevo.qx2")));
    EXPECT_FALSE(fs::exists(path("nuevo.qx2"))) << "the check creates nothing";
}

TEST_F(FileAccessTest, ReplacesTheLinkedFileAndKeepsItsPermissions) {
    const std::string target = write("real.qx2", "OLD");
    ::chmod(target.c_str(), 0640);
    fs::create_directories(dir / "other");
    // The link is relative and sits in another folder, so it resolves only from the link's own
    // folder, not from the working directory.
    fs::create_symlink("../real.qx2", dir / "other" / "link.qx2");
    const std::string link = (dir / "other" / "link.qx2").string();

    ASSERT_TRUE(saveBytesAtomically(link, "NEW"));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(bytesOf(target), "NEW");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only real.qx2 and the folder other remain, so no temporary file was left in either folder.
    EXPECT_EQ(entries(), 2u);
}

// A save run by the superuser (an in-place rewrite by a service, a shared folder) leaves the file
// with its owner and group; a set-group bit survives the change of owner.
TEST_F(FileAccessTest, ReplacementKeepsOwnerGroupAndMode) {
    // Giving a file to other ids with chown needs the superuser.
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
    const std::string target = write("ajeno.qx2", "OLD");
    ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(target.c_str(), 02640), 0);
    ASSERT_TRUE(saveBytesAtomically(target, "NEW"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(bytesOf(target), "NEW");
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    // Masking with 07777 keeps the special bits, so the set-group bit is compared along with the
    // permissions.
    EXPECT_EQ(st.st_mode & 07777, 02640u);

    // A new file belongs to whoever saves it.
    ASSERT_TRUE(saveBytesAtomically(path("nuevo.qx2"), "NEW"));
    ASSERT_EQ(::stat(path("nuevo.qx2").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A name near the file system's limit of 255 bytes is saved in place: the temporary file beside
// it must fit that limit too.
TEST_F(FileAccessTest, FileWithALongNameIsReplacedInPlace) {
    for (const std::size_t length : {240u, 251u, 255u}) {
        // length - 4 leaves room for ".qx2", so each name is exactly length bytes, 255 being the
        // limit itself.
        const std::string name = std::string(length - 4, 'n') + ".qx2";
        const std::string target = write(name.c_str(), "OLD");
        ASSERT_EQ(bytesOf(target), "OLD") << length;
        EXPECT_TRUE(checkReplaceable(target)) << length;
        std::string error;
        EXPECT_TRUE(saveBytesAtomically(target, "NEW", &error)) << length << ": " << error;
        EXPECT_EQ(bytesOf(target), "NEW") << length;
        fs::remove(target);
    }
    EXPECT_EQ(entries(), 0u) << "no temporary file left";
}

// A write that fails (a full disk) names its cause and leaves the old file whole, with no
// temporary file behind.
TEST_F(FileAccessTest, FullDiskIsNamedAndTheOldFileStays) {
    const std::string target = write("lleno.qx2", "OLD");
    struct Case {
        int code;
        std::string problem;
    };
    const Case cases[] = {
        {ENOSPC, kProblemDiskFull}, {EDQUOT, "Se superó la cuota de disco"}, {EIO, std::strerror(EIO)}};
    for (const auto& c : cases) {
        simulateWriteFailure(c.code);
        std::string error;
        const bool saved = saveBytesAtomically(target, "NEW CONTENT", &error);
        // Reset to 0 straight after the save, so only that one call sees the failure.
        simulateWriteFailure(0);
        EXPECT_FALSE(saved) << c.problem;
        EXPECT_EQ(error, c.problem);
        EXPECT_EQ(bytesOf(target), "OLD");
        EXPECT_EQ(entries(), 1u) << "no temporary file left";
    }
    // A later save succeeds, so the simulated failure left nothing behind that blocks writing.
    EXPECT_TRUE(saveBytesAtomically(target, "NEW CONTENT"));
    EXPECT_EQ(bytesOf(target), "NEW CONTENT");
}

TEST_F(FileAccessTest, StaleTemporaryFilesOfAnInterruptedSaveAreRemoved) {
    auto age = [](const std::string& file, int hours) {
        // Both the access and the modification time are set back by the given hours.
        const timeval t[2] = {{::time(nullptr) - hours * 3600, 0}, {::time(nullptr) - hours * 3600, 0}};
        ::utimes(file.c_str(), t);
    };
    const std::string stale = write(".a.qx2.dorva-Ab12Cd", "half");
    const std::string fresh = write(".b.qx2.dorva-Ef34Gh", "being written");
    const std::string foreign = write(".bashrc.Ab12Cd", "someone else's");
    age(stale, 25);
    age(foreign, 25);
    // Saving c.qx2 clears the stale temporary file of another save in the same folder. The fresh
    // one, which may belong to a save still running, stays. The foreign file stays too: it is just
    // as old but lacks the ".dorva-" name pattern.
    ASSERT_TRUE(saveBytesAtomically(path("c.qx2"), "data"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_EQ(bytesOf(path("c.qx2")), "data");
}

TEST_F(FileAccessTest, SameFileSeesThroughLinks) {
    const std::string a = write("a.qx2", "A");
    const std::string b = write("b.qx2", "A");
    fs::create_hard_link(a, path("hard.qx2"));
    fs::create_symlink(a, path("soft.qx2"));
    // sameFile compares what the paths lead to. A hard link, a symlink and a path through "." all
    // match. A copy with the same content does not, and a missing file gives false.
    EXPECT_TRUE(sameFile(a, a));
    EXPECT_TRUE(sameFile(a, path("hard.qx2")));
    EXPECT_TRUE(sameFile(path("soft.qx2"), a));
    EXPECT_TRUE(sameFile(a, (dir / "." / "a.qx2").string()));
    EXPECT_FALSE(sameFile(a, b));
    EXPECT_FALSE(sameFile(a, path("missing.qx2")));
}

} // namespace
} // namespace dorva
