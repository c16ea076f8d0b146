// dorva-cli simulate as a program: a configuration of each program written to disk, scenarios run
// against it, stdout, stderr and the exit code as a script sees them.

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/logic/EquationParser.h"
#include "core/logic/Workspace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace dorva::e2e {
namespace {

namespace fs = std::filesystem;

// Exit stays -1 when the shell could not be started or the command did not end by exiting.
struct Outcome {
    int exit = -1;
    std::string out, err;
};

class CliSimulate : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cli-simulate-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Both programs' configurations are written before each test, each under its program name,
        // so any case can pick its variant.
        for (const Variant* v : {&Variant::dorva2(), &Variant::dorva1()}) writeConfiguration(*v);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string configuration(const Variant& v) const { return path(std::string(v.programName) + ".qx2"); }

    // LED 1 with a timer on a level mixing AND and OR, a record on a falling edge, and the level
    // remote output B: an equation in Dorva2, its 12th variable's input in Dorva1.
    void writeConfiguration(const Variant& v) const {
        Workspace ws(v, ',');
        ConfigDocument& doc = ws.document();
        // The board is set before rebuildBoards is called, so the rebuild sees it fitted.
        doc.boards.set(BoardKind::Knt21, 0, true);
        ws.rebuildBoards();
        // Each text is parsed against this document and its tokens encoded, so that every row's
        // stored code agrees with its text.
        const auto code = [&](const std::string& text) { return encodeEquation(parseText(doc, text).tokens); };
        Row& led = doc.leds.rows[0];
        led.field(col::led::text) = "TR 500 IdA01 & IdA02 # IdA03";
        led.field(col::led::code) = code(led.field(col::led::text));
        // The second record row is the one the scenarios call R02, just as the first LED row is
        // L01.
        Row& record = doc.records.rows[1];
        record.field(col::record::text) = "IdA03";
        record.field(col::record::code) = code("IdA03");
        // The edge's text and its index are set together to the same choice.
        record.field(col::record::edgeText) = "Descendente";
        record.field(col::record::edgeIndex) = "1";
        doc.remoteOutputTypes.rows[1].field(col::remoteOutput::type) = "Nivel";
        // Remote output index 1 is the B output that the scenarios expect as OnB in Dorva2 and
        // OnB12 in Dorva1.
        auto& entries = doc.remoteOutputAssociations(RemoteKind::Level, 1);
        entries.back().value = code("IdA02");
        // Qualified because the member function of the same name hides the free function inside
        // the class.
        ASSERT_TRUE(saveTextLines(configuration(v), dorva::writeConfiguration(doc, false)));
    }

    void writeScenario(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // The command run through the shell's redirections, both outputs kept.
    Outcome simulate(const std::string& args) const {
        const std::string errFile = path("stderr.txt");
        // Only stderr is redirected to a file; stdout is read through the pipe, and every path in
        // the arguments is single-quoted by the callers.
        const std::string command = std::string(DORVA_CLI_PATH) + " simulate " + args + " 2>'" + errFile + "'";
        Outcome o;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return o;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.out.append(buffer, n);
        // pclose returns the shell's wait status, hence the WIFEXITED test.
        const int status = ::pclose(pipe);
        o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // stderr is read only after pclose, when the command has ended and its file is complete.
        std::ifstream in(errFile, std::ios::binary);
        o.err.assign(std::istreambuf_iterator<char>(in), {});
        return o;
    }

    fs::path dir_;
};

struct SimulateCase {
    const char* name;
    int variant;
    const char* scenario;
    const char* options;
    int exit;
    const char* out; // exactly
    // An empty expected stderr always matches, since find("") returns 0.
    const char* err; // contained
};

TEST_F(CliSimulate, ExitCodesAndOutputs) {
    // Results are counted per expected term: AllHold has three terms on one line, all true at 500
    // ms when the 500 ms timer ends; in OneFails, at 499 ms L01 is still 0 while OnB12 already
    // holds, giving 1 passed and 1 failed; a scenario error exits 2 with nothing on stdout.
    const SimulateCase cases[] = {
        {"AllHold", 2, "set IdA01=1 IdA02=1\nat 500\nexpect L01=1 #150=1 OnB=1\n", "", 0, "3 passed, 0 failed\n", ""},
        {"OneFails", 1, "set IdA01=1 IdA02=1\nat 499\nexpect L01=1 OnB12=1\n", "", 1,
         "línea 3: L01 esperado 1, obtenido 0\n1 passed, 1 failed\n", ""},
        {"EventOnFallingEdge", 1, "set IdA03=1\nat 20\nset IdA03=0\nexpect-event R02 at 20\nexpect-event R02 at 0\n", "", 1,
         "línea 5: R02 at 0 esperado 1, obtenido 0\n1 passed, 1 failed\n", ""},
        {"UnknownIdentifier", 2, "at 5\nset IdZ01=1\n", "", 2, "", "línea 2: identificador desconocido: IdZ01"},
        {"BoardNotFitted", 1, "set IdB01=1\n", "", 2, "", "línea 1: la entrada IdB01 es de una placa que no está instalada"},
        {"TimeGoesBack", 2, "at 5\nat 4\n", "", 2, "", "línea 2: el tiempo retrocede"},
        {"Trace", 1, "set IdA01=1 IdA02=1\nat 1000\nset IdA03=1\nset IdA03=0\n", "--trace", 0,
         "retardos de L01 #110 [mezcla Y/O]: TR 500: 500,1 ms en la unidad\n"
         "0 ms\tOnB12 = 1\n"
         "500 ms\tL01 #110 [mezcla Y/O] = 1\n"
         "1000 ms\tR02 #131 = 1\n"
         "1000 ms\tR02 #131 = 0\n"
         "1000 ms\tregistro R02\n"
         "0 passed, 0 failed\n",
         ""},
    };
    for (const SimulateCase& c : cases) {
        const Variant& v = *Variant::byNumber(c.variant);
        writeScenario("scenario.txt", c.scenario);
        // Options come before --variant and the two quoted file paths.
        const Outcome o = simulate(std::string(c.options) + " --variant " + std::to_string(c.variant) + " '" +
                                   configuration(v) + "' '" + path("scenario.txt") + "'");
        EXPECT_EQ(o.exit, c.exit) << c.name << "\n" << o.err;
        EXPECT_EQ(o.out, c.out) << c.name;
        EXPECT_NE(o.err.find(c.err), std::string::npos) << c.name << ": " << o.err;
    }
}

// A fault message quotes the scenario line with every control byte shown as '?'.
TEST_F(CliSimulate, AFaultQuotesTheScenarioWithoutItsControlBytes) {
    const struct {
        const char* name;
        std::string scenario;
        std::string err; // contained
    } cases[] = {
        {"NulOnly", std::string(std::size_t{1} << 20, '\0'), "línea 1: orden desconocida: ????"},
        {"EscapeSequence", "at 5\n\x1b[2J\x1b]0;x\x07 5\n", "línea 2: orden desconocida: ?[2J?]0;x?\n"},
    };
    for (const auto& c : cases) {
        writeScenario("scenario.txt", c.scenario);
        const Outcome o = simulate("'" + configuration(Variant::dorva2()) + "' '" + path("scenario.txt") + "'");
        EXPECT_EQ(o.exit, 2) << c.name;
        EXPECT_NE(o.err.find(c.err), std::string::npos) << c.name;
        // Built with an explicit length so the NUL is kept in the set; as a C string it would end
        // the text before ESC and BEL.
        EXPECT_EQ(o.err.find_first_of(std::string("\0\x1b\x07", 3)), std::string::npos) << c.name;
    }
}

// A missing configuration, a missing scenario, which must be named, and a folder given as the
// scenario all exit 2.
TEST_F(CliSimulate, UnreadableFilesExitWith2) {
    writeScenario("scenario.txt", "at 1\n");
    EXPECT_EQ(simulate("'" + path("missing.qx2") + "' '" + path("scenario.txt") + "'").exit, 2);
    const Outcome noScenario = simulate("'" + configuration(Variant::dorva2()) + "' '" + path("missing.txt") + "'");
    EXPECT_EQ(noScenario.exit, 2);
    EXPECT_NE(noScenario.err.find("missing.txt"), std::string::npos) << noScenario.err;
    EXPECT_EQ(simulate("'" + configuration(Variant::dorva2()) + "' '" + dir_.string() + "'").exit, 2);
}

TEST_F(CliSimulate, HelpStatesTheSemanticsAndBothAssumptions) {
    const Outcome o = simulate("--help");
    EXPECT_EQ(o.exit, 0);
    for (const char* text : {"expect-event", "TR d x", "2,0496 ms", "SUPUESTO: & (Y) se aplica antes que # (O)",
                             "SUPUESTO: un registro con mando se dispara cuando el mando pasa a 1", "sale con 0", "1 si falla",
                             "2 si un archivo"})
        EXPECT_NE(o.out.find(text), std::string::npos) << text;
}

} // namespace
} // namespace dorva::e2e
