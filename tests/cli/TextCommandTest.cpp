// dorva-cli text as Git's diff driver: two commits of a file of each generation, and what
// `git diff` shows of an equation and of a user key changed between them.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using dorva::test::bytesOf;

namespace {

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The file's bytes with one line (CR LF ended) replaced; the test fails when the line is not there.
std::string withLine(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find("\r\n" + from + "\r\n");
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at + 2, from.size(), to);
    return bytes;
}

struct Ran {
    int exit = -1;
    std::string out;
};

// A shell command in `dir` with stderr joined to stdout.
Ran shell(const fs::path& dir, const std::string& command) {
    const std::string full = "cd '" + dir.string() + "' && " + command + " 2>&1";
    Ran run;
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool hasLine(const std::string& out, const std::string& line) {
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

class TextCommand : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        repo = fs::temp_directory_path() / ("dorva-text-" + std::to_string(getpid()) + "-" + GetParam());
        fs::remove_all(repo);
        fs::create_directories(repo / "home");
    }
    void TearDown() override { fs::remove_all(repo); }

    // git with a home and configuration of its own, so the machine's settings play no part.
    Ran git(const std::string& args) const {
        return shell(repo, "HOME='" + (repo / "home").string() +
                               "' GIT_CONFIG_NOSYSTEM=1 git -c user.name=Prueba -c user.email=prueba@example.invalid "
                               "-c init.defaultBranch=main " +
                               args);
    }
    fs::path repo;
};

TEST_P(TextCommand, GitDiffShowsTheDecodedEquationAndNoKey) {
    const std::string original = bytesOf(fs::path(DORVA_FIXTURES) / "golden" / (std::string(GetParam()) + "-nuevo.qx2"));
    ASSERT_FALSE(original.empty());
    ASSERT_EQ(git("init -q").exit, 0);
    ASSERT_EQ(git(std::string("config diff.dorva.textconv '") + DORVA_CLI_PATH + " text'").exit, 0);
    writeBytes(repo / ".gitattributes", "*.qx2 diff=dorva\n");
    writeBytes(repo / "bahia.qx2", original);
    ASSERT_EQ(git("add -A").exit, 0);
    ASSERT_EQ(git("commit -q -m primera").exit, 0);

    // L01 lights on IdA01 now, and the first user's key changed.
    const std::string edited = withLine(withLine(original, "L01=7,0,0;", "L01=0,0,0;7,0,0;"), "Usuario1=----", "Usuario1=AB12");
    writeBytes(repo / "bahia.qx2", edited);
    ASSERT_EQ(git("commit -q -a -m segunda").exit, 0);

    const Ran diff = git("diff HEAD~1 HEAD");
    ASSERT_EQ(diff.exit, 0) << diff.out;
    EXPECT_TRUE(hasLine(diff.out, "-[Ecuaciones Leds] L01: 7,0,0;")) << diff.out;
    EXPECT_TRUE(hasLine(diff.out, "+[Ecuaciones Leds] L01: 0,0,0;7,0,0; (IdA01)")) << diff.out;
    EXPECT_EQ(diff.out.find("Usuario1"), std::string::npos) << diff.out;
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, TextCommand, testing::Values("dorva1", "dorva2"));

TEST(TextCommandOutput, ListsEveryValueOfAFileAndAnyOtherTextAsItStands) {
    const fs::path scratch = fs::temp_directory_path() / ("dorva-text-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::string cli = DORVA_CLI_PATH;

    const Ran edited = shell(scratch, cli + " text '" + DORVA_FIXTURES + "/golden/dorva2-editado.qx2'");
    EXPECT_EQ(edited.exit, 0);
    EXPECT_TRUE(hasLine(edited.out, "[Ecuaciones Leds] L01: 0,0,0;4,0,0;1,0,5;7,0,0; (IdA01 & IfAB)")) << edited.out;
    EXPECT_TRUE(hasLine(edited.out, "[Claves Usuarios] Usuario1: (clave oculta)"));
    EXPECT_TRUE(hasLine(edited.out, "[Version archivo] Version: Versión 2.1"));

    // Not a configuration: shown as it is, with success, so a diff of it still works.
    writeBytes(scratch / "notas.qx2", "primera\r\nsegunda\r\n");
    const Ran notes = shell(scratch, cli + " text notas.qx2");
    EXPECT_EQ(notes.exit, 0);
    EXPECT_EQ(notes.out, "primera\nsegunda\n");

    EXPECT_EQ(shell(scratch, cli + " text falta.qx2").exit, 2);
    fs::remove_all(scratch);
}

} // namespace
