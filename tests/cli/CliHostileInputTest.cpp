// dorva-cli against hostile paths and files: each case gives its clear message and exit code, and
// a file a failing command was pointed at keeps every byte.

#include "ProgramRun.h"
#include "core/fileformat/FileAccess.h"
#include "core/text/Lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace dorva::e2e {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;

// Each test works in its own folder under the system temp directory, named by process id, and
// cli() keeps the command's stdout and stderr files in a sibling folder ending in "-salida", so
// every file in the test folder is a fixture or something a command wrote.
class CliHostileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cli-hostile-" + std::to_string(::getpid()));
        // Cleared before it is created, so files left by an earlier run under the same process id
        // cannot change a case.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        // The output folder is removed as well; cli() creates it on first use, so it may not exist
        // yet.
        fs::remove_all(dir.string() + "-salida");
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // The command line run with its output kept beside the test's folder, so the folder holds only
    // what the command left there.
    test::Outcome cli(std::vector<std::string> args) const {
        const fs::path scratch = dir.string() + "-salida";
        // create_directories does nothing when the folder exists, so every call can make sure of
        // it.
        fs::create_directories(scratch);
        return test::run(scratch, DORVA_CLI_PATH, std::move(args));
    }

    fs::path dir;
};

TEST_F(CliHostileInputTest, EveryHostilePathGivesItsMessageAndExitCodeAndKeepsTheTarget) {
    // The valid file is produced by the program's own "new" command; every other fixture below is
    // built from its bytes.
    ASSERT_EQ(cli({"new", "-o", path("good.qx2")}).exit, 0);
    const std::string good = bytesOf(path("good.qx2"));
    ASSERT_FALSE(good.empty());
    fs::copy_file(path("good.qx2"), path("ro.qx2"));
    // Only read bits are left, so opening the copy for writing is refused.
    fs::permissions(path("ro.qx2"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(path("pipe.qx2").c_str(), 0644), 0);
    fs::create_directories(path("folder.qx2"));
    // A hard link is the same file under another name, so a check that compared only paths would
    // miss that output and input coincide.
    fs::create_hard_link(path("good.qx2"), path("hard.qx2"));
    fs::create_symlink(path("good.qx2"), path("soft.qx2"));
    { std::ofstream(path("keep.csv")) << "KEEP"; }
    // Each file is one byte over the limit its reader enforces, which is the smallest size that
    // must be refused.
    for (const auto& [name, size] : {std::pair{"big.qx2", kMaxConfigurationBytes}, {"big.csv", kMaxRecordsBytes}}) {
        { std::ofstream(path(name)).put('x'); }
        fs::resize_file(path(name), size + 1); // sparse: only its size is real
    }
    {
        // Every header first, then every key line: each group runs over the whole rest of the file.
        const Lines lines = splitLines(good);
        std::ofstream out(path("stacked.qx2"), std::ios::binary);
        // Only header lines, the ones starting with '[', are written here; the key lines follow
        // after all of them, so every header ends up with no keys of its own.
        for (const auto& line : lines)
            if (!line.empty() && line[0] == '[') out << line << "\r\n";
        for (const auto& line : lines)
            if (!line.empty() && line[0] != '[') out << line << "\r\n";
        // The closing empty line mirrors the ending of a normal file, so that the stacking of
        // groups is the only difference.
        out << "\r\n";
    }

    // A title longer than its 20 characters: reading cuts it, so the file cannot be rewritten as it is.
    std::string titleLine;
    {
        Lines lines = splitLines(good);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("Titulo=", 0) == 0) {
                lines[i] = "Titulo=" + std::string(30, 'T');
                titleLine = std::to_string(i + 1);
            }
        ASSERT_FALSE(titleLine.empty());
        std::ofstream(path("long.qx2"), std::ios::binary) << joinLinesCrLf(lines);
        // Normalizing through this link targets long.qx2 itself, which is why that case checks
        // long.qx2 for intact bytes.
        fs::create_symlink(path("long.qx2"), path("long-soft.qx2"));
    }

    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exit;
        std::string says;   // part of stderr
        std::string intact; // a file whose bytes must not change ("" none)
    };
    // A part of the message shared by every case where an output would overwrite its own input,
    // whether named directly, through a hard link or through a symlink.
    const std::string sameFile = "es el mismo archivo que la entrada";
    // The cases run in this order against the same files; the two in-place normalizations of
    // good.qx2 come last and still expect its bytes unchanged, so normalizing a file fresh from
    // "new" must reproduce it exactly.
    const Case cases[] = {
        {"device as input", {"check", "/dev/zero"}, 2, kProblemNotRegular, ""},
        {"FIFO as input", {"check", path("pipe.qx2")}, 2, kProblemNotRegular, ""},
        {"folder as input", {"check", path("folder.qx2")}, 2, kProblemFolder, ""},
        {"over-size configuration", {"check", path("big.qx2")}, 2, "supera el tamaño máximo de 16 MiB", ""},
        {"missing configuration", {"check", path("missing.qx2")}, 2, "No existe", ""},
        {"folder as records", {"records", path("folder.qx2")}, 2, kProblemFolder, ""},
        {"missing records", {"records", path("missing.csv")}, 2, "No existe", ""},
        {"over-size records", {"records", path("big.csv")}, 2, "supera el tamaño máximo de 64 MiB", ""},
        {"read-only target",
         {"normalize", path("good.qx2"), "-o", path("ro.qx2")},
         1,
         kProblemReadOnly,
         path("ro.qx2")},
        {"FIFO as target", {"normalize", path("good.qx2"), "-o", path("pipe.qx2")}, 1, kProblemNotRegular, ""},
        {"folder as target", {"new", "-o", path("folder.qx2")}, 1, kProblemFolder, ""},
        {"report over its input", {"report", path("good.qx2"), "-o", path("good.qx2")}, 2, sameFile, path("good.qx2")},
        {"report over a hard link",
         {"report", path("good.qx2"), "-o", path("hard.qx2")},
         2,
         sameFile,
         path("good.qx2")},
        {"report from a symlink", {"report", path("soft.qx2"), "-o", path("good.qx2")}, 2, sameFile, path("good.qx2")},
        {"reception on a missing port",
         {"receive", "records", "--port", "/dev/ttyNOPE", "-o", path("keep.csv")},
         1,
         "Error al abrir el puerto de comunicaciones /dev/ttyNOPE: no existe el dispositivo",
         path("keep.csv")},
        {"stall limit of zero",
         {"receive", "records", "--port", "/dev/ttyNOPE", "--stall-limit", "0", "-o", path("keep.csv")},
         2,
         "--stall-limit admite de 1 a 3600 segundos",
         path("keep.csv")},
        {"stall limit not a number",
         {"transmit", "--port", "/dev/ttyNOPE", "--stall-limit", "3s", path("good.qx2")},
         2,
         "--stall-limit admite de 1 a 3600 segundos",
         ""},
        {"stall limit taken", // then the port is what fails
         {"receive", "records", "--port", "/dev/ttyNOPE", "--stall-limit", "3600", "-o", path("keep.csv")},
         1,
         "Error al abrir el puerto de comunicaciones",
         path("keep.csv")},
        {"read-back over the file sent",
         {"transmit", "--port", "/dev/ttyNOPE", "--verify", "--readback", path("good.qx2"), path("good.qx2")},
         2,
         sameFile,
         path("good.qx2")},
        {"read-back over a hard link of the file sent",
         {"transmit", "--port", "/dev/ttyNOPE", "--verify", "--readback", path("hard.qx2"), path("good.qx2")},
         2,
         sameFile,
         path("good.qx2")},
        {"normalize in place that must cut a text",
         {"normalize", path("long.qx2"), "-o", path("long.qx2")},
         1,
         "cambió valores",
         path("long.qx2")},
        {"normalize through a symlink that must cut a text",
         {"normalize", path("long.qx2"), "-o", path("long-soft.qx2")},
         1,
         "cambió valores",
         path("long.qx2")},
        {"normalize elsewhere cuts the text and names its line",
         {"normalize", path("long.qx2"), "-o", path("cut.qx2")},
         0,
         "línea " + titleLine + ": Texto demasiado largo",
         path("long.qx2")},
        {"headers stacked first", {"check", path("stacked.qx2")}, 1, "", ""},
        {"normalize in place", {"normalize", path("good.qx2"), "-o", path("good.qx2")}, 0, "", path("good.qx2")},
        {"normalize through a symlink",
         {"normalize", path("good.qx2"), "-o", path("soft.qx2")},
         0,
         "",
         path("good.qx2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Bytes are read before the run only when a file is to be kept, for the comparison after
        // it.
        const std::string before = c.intact.empty() ? "" : bytesOf(c.intact);
        const test::Outcome run = cli(c.args);
        EXPECT_EQ(run.exit, c.exit) << run.err;
        // An empty expected message always passes, since find("") returns 0.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        if (!c.intact.empty()) {
            EXPECT_EQ(bytesOf(c.intact), before);
        }
    }
    // After all cases the links and the pipe must still be what they were: a writer that replaced
    // a symlink or a FIFO with a regular file would fail here even if the bytes matched.
    EXPECT_TRUE(fs::is_symlink(path("soft.qx2")));
    EXPECT_EQ(bytesOf(path("good.qx2")), good);
    EXPECT_EQ(fs::status(path("pipe.qx2")).type(), fs::file_type::fifo);
}

TEST_F(CliHostileInputTest, NormalizeWritesNothingFromAFileCutInsideAGroupsKeys) {
    ASSERT_EQ(cli({"new", "-o", path("good.qx2")}).exit, 0);
    const std::string good = bytesOf(path("good.qx2"));
    // The key InM= is searched only from this group's header onward, so a key of the same name in
    // an earlier group cannot be the one found.
    const std::size_t links = good.find("[Vinculacion Entradas Remotas]\r\n");
    const std::size_t inM = good.find("InM=", links);
    ASSERT_NE(inM, std::string::npos);
    // A whole file ends with the last key line's CRLF followed by the empty line that closes the
    // last group, which is what the cases below cut into.
    ASSERT_EQ(good.substr(good.size() - 4), "\r\n\r\n");
    const struct {
        const char* what;
        std::size_t size;
        int exit;
    } cases[] = {
        {"whole", good.size(), 0},
        {"without the last group's empty line", good.size() - 2, 0},
        {"without the last line's end either", good.size() - 4, 0},
        {"cut between two keys", inM, 1},
        {"cut inside a key", inM + 2, 1},
        {"cut after the header", good.find('\n', links) + 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cut file is rewritten from scratch for each case, with truncation, so no tail of a
        // longer earlier case survives.
        std::ofstream(path("cut.qx2"), std::ios::binary | std::ios::trunc) << good.substr(0, c.size);
        // Removed first so that the existence check below reflects this run alone.
        fs::remove(path("out.qx2"));
        const test::Outcome run = cli({"normalize", path("cut.qx2"), "-o", path("out.qx2")});
        EXPECT_EQ(run.exit, c.exit) << run.err;
        EXPECT_EQ(fs::exists(path("out.qx2")), c.exit == 0);
        // Each cut must be reported as "está cortado" and only a cut file may be; a whole one must
        // produce no such message.
        EXPECT_EQ(run.err.find("está cortado") != std::string::npos, c.exit == 1) << run.err;
        if (c.exit == 0) {
            EXPECT_EQ(bytesOf(path("out.qx2")), good);
        }
    }
}

} // namespace
} // namespace dorva::e2e
