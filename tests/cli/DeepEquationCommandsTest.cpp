// Every command that reads a configuration, given one whose LED equation is nested 50,000
// parentheses deep: each ends by itself with its usual exit code and says what is wrong with the
// code, and a typed text as deep is refused as too long.

#include "../core/fileformat/DeepEquationFile.h"
#include "../core/logic/LogicFixture.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace dorva::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDecodeMessage = "Error al decodificar Ecuación";

class DeepEquationCommands : public ::testing::TestWithParam<const Variant*> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("cli-deep-" + std::to_string(::getpid()) + "-" + std::string(variant().programName));
        fs::remove_all(dir);
        fs::create_directories(dir / "unidades");
        ASSERT_TRUE(writeDeepEquationFile(variant(), path("profunda.qx2")));
        fs::copy_file(path("profunda.qx2"), dir / "unidades" / "profunda.qx2");
        ASSERT_TRUE(saveTextLines(path("nueva.qx2"), writeConfiguration(ConfigDocument(variant()), false)));
        ASSERT_TRUE(saveTextLines(path("escenario.txt"), {"at 100"}));
    }
    void TearDown() override { fs::remove_all(dir); }

    const Variant& variant() const { return *GetParam(); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The command with this program's generation; a folder holds units of either and takes none.
    Outcome cli(std::vector<std::string> args) const {
        if (args.front() != "folder")
            args.insert(args.begin() + 1, {"--variant", &variant() == &Variant::dorva1() ? "1" : "2"});
        return run(dir, DORVA_CLI_PATH, std::move(args));
    }

    fs::path dir;
};

TEST_P(DeepEquationCommands, EveryCommandEndsByItselfAndSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* says;       // part of stderr, or nullptr
        const char* printsAlso; // part of stdout, or nullptr
    };
    const std::string file = path("profunda.qx2");
    const Case cases[] = {
        {{"check", file}, 1, kDecodeMessage, "L01"},
        {{"diff", path("nueva.qx2"), file}, 1, nullptr, "L01"},
        {{"lint", file}, 0, kDecodeMessage, nullptr},
        {{"normalize", file, "-o", path("normalizada.qx2")}, 0, kDecodeMessage, nullptr},
        {{"report", file, "-o", path("reporte.rtf")}, 0, kDecodeMessage, nullptr},
        {{"simulate", file, path("escenario.txt")}, 0, kDecodeMessage, "0 passed, 0 failed"},
        {{"subset", file}, 0, kDecodeMessage, "L01="},
        {{"xref", file}, 0, kDecodeMessage, nullptr},
        {{"folder", (dir / "unidades").string()}, 1, nullptr, "profunda.qx2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Outcome result = cli(c.args);
        EXPECT_EQ(result.signal, 0) << strsignal(result.signal);
        EXPECT_EQ(result.exit, c.exit) << result.err;
        if (c.says) {
            EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        }
        if (c.printsAlso) {
            EXPECT_NE(result.out.find(c.printsAlso), std::string::npos) << result.out.substr(0, 2000);
        }
    }
    // Normalizing kept the code as the file holds it.
    EXPECT_EQ(bytesOf(path("normalizada.qx2")), bytesOf(file));
}

// A typed text as deep as the file's code, as long as one argument may be: refused for its length.
TEST_P(DeepEquationCommands, ADeepTypedEquationIsRefusedAsTooLong) {
    constexpr std::size_t depth = 30000;
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += "( ";
    text += "IdA01 ";
    for (std::size_t i = 0; i < depth; ++i)
        text += ") ";
    const Outcome result = cli({"equation", "--boards", "KNT-21:A", "--", text});
    EXPECT_EQ(result.signal, 0) << strsignal(result.signal);
    EXPECT_EQ(result.exit, 1);
    EXPECT_NE(result.out.find("read: 1\n"), std::string::npos) << result.out.substr(0, 2000);
    EXPECT_NE(result.err.find("Demasiados elementos configurados en la ecuacion"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DeepEquationCommands, ::testing::ValuesIn(kPrograms), programName);

} // namespace
} // namespace dorva::test
