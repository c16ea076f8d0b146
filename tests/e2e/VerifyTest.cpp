/*
 * End-to-end tests of sending a configuration to a simulated unit and reading it back, both
 * through the library's verifyTransmission and ReadBackVerification and through the dorva-cli
 * program run as a child process. Each case starts a simulated unit with the fixture's startUnit,
 * where options such as --alter make it answer a changed value, and uses a configuration that
 * passes the checker. The library tests compare the verification status, the difference lines and
 * the messages shown. The command-line tests keep stdout and stderr in files and check the exit
 * status: 0 when everything agrees, 1 on differences or a failed reception, and 2 for conflicting
 * options, a missing operand, a missing file or files of different generations.
 */
#include "TransferFixture.h"

#include "core/comm/ReadBackVerification.h"
#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigWriter.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>

namespace dorva::e2e {
namespace {

namespace fs = std::filesystem;

// A configuration the checker passes: every user has a key of its own.
ConfigDocument errorFreeDocument(const Variant& variant) {
    ConfigDocument doc(variant, '.');
    // The keys are 1000 + u, so user 0 gets "1000" and user 1 gets "1001". No two users share a
    // key.
    for (std::size_t u = 0; u < doc.users.size(); ++u)
        doc.users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    return doc;
}

// status stays -1 when the spawn fails or the child ends by a signal. No case expects -1.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string.
std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// dorva-cli with `args`, its standard output and standard error kept.
CliRun runCli(const std::vector<std::string>& args, const fs::path& outFile) {
    // stderr goes beside the output file with ".err" appended, so salida.txt gives salida.txt.err.
    // The path is copied first, so outFile itself is unchanged.
    const fs::path errFile = fs::path(outFile).concat(".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC lets each run replace the text of the previous run that used the same file.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{DORVA_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    // argv points into the strings of `all`, so `all` must outlive the spawn. posix_spawn needs
    // the closing nullptr.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    CliRun run;
    if (posix_spawn(&pid, DORVA_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal reports -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The files are read only after waitpid, when the child has closed them.
    run.out = textOf(outFile);
    run.err = textOf(errFile);
    return run;
}

class VerifyTest : public TransferFixture {};

TEST_F(VerifyTest, ReadBackComparesWhatTheUnitHoldsInBothPrograms) {
    struct Case {
        const char* name;
        const Variant* variant;
        std::vector<std::string> unitOptions;
        VerificationStatus status;
        std::vector<std::string> differences;
    };
    // An untouched unit verifies. A changed value is reported as "old -> new". A changed key is
    // reported only as "clave distinta", with no values shown.
    const Case cases[] = {
        {"Dorva2 verified", &Variant::dorva2(), {}, VerificationStatus::Verified, {}},
        {"Dorva2 altered value",
         &Variant::dorva2(),
         {"--alter", "[Opciones]Luz=61"},
         VerificationStatus::Different,
         {"[Opciones] Luz: 60 -> 61"}},
        {"Dorva1 altered key",
         &Variant::dorva1(),
         {"--alter", "[Claves Usuarios]Usuario3=zzzz"},
         VerificationStatus::Different,
         {"[Claves Usuarios] Usuario3: clave distinta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUnit(c.unitOptions, *c.variant);
        const Lines subset = writeConfiguration(errorFreeDocument(*c.variant), true);
        const VerificationOutcome outcome =
            verifyTransmission(*c.variant, *supervisor, ui, subset, RemoteAccess{}, path("lectura.qxc"));
        EXPECT_EQ(outcome.status, c.status);
        std::vector<std::string> lines;
        for (const auto& d : outcome.comparison.differences)
            lines.push_back(differenceLine(d));
        EXPECT_EQ(lines, c.differences);
        // A message comes with the outcome only when it verified.
        EXPECT_EQ(outcome.message.has_value(), c.status == VerificationStatus::Verified);
        EXPECT_TRUE(messageTexts().empty());
        // The read-back is kept where it was asked for, as the unit's configuration file.
        const auto kept = loadTextLines(path("lectura.qxc"));
        ASSERT_TRUE(kept);
        // The read-back is stored even when the unit differs, so this group shows in every case.
        EXPECT_TRUE(std::find(kept->begin(), kept->end(), "[Informacion Sistema]") != kept->end());
        // Resetting the fixture gives each case a fresh unit from the next startUnit.
        TearDown();
        SetUp();
    }
}

// The unit goes away after taking the configuration: the transmission stands, the read-back fails.
TEST_F(VerifyTest, UnitGoneAfterTheTransmissionFailsTheReadBackOnly) {
    startUnit({});
    const Lines subset = writeConfiguration(errorFreeDocument(Variant::dorva2()), true);
    ReadBackVerification verification(Variant::dorva2(), subset);
    ASSERT_TRUE(verification.start(*supervisor, RemoteAccess{}));
    drive();
    // The transmission finished before the unit is removed, so its outcome stands.
    EXPECT_TRUE(supervisor->outcome().succeeded());
    // Dropping the simulator takes the unit away before the read-back.
    sim.reset();
    // With the unit gone, linkClosed returns false and records ReadBackFailed with its message.
    EXPECT_FALSE(verification.linkClosed(*supervisor));
    EXPECT_EQ(verification.outcome().status, VerificationStatus::ReadBackFailed);
    ASSERT_TRUE(verification.outcome().message);
    EXPECT_EQ(verification.outcome().message->text, kMessageReadBackFailed);
}

// A unit that refuses the transmission is not asked for its configuration.
TEST_F(VerifyTest, RefusedTransmissionIsNotReadBack) {
    // The unit's key "wxyz" differs from the "abcd" offered below, so the unit refuses access.
    startUnit({"--password", scramble("wxyz")});
    const Lines subset = writeConfiguration(errorFreeDocument(Variant::dorva2()), true);
    const VerificationOutcome outcome =
        verifyTransmission(Variant::dorva2(), *supervisor, ui, subset, RemoteAccess{"0", scramble("abcd")});
    EXPECT_EQ(outcome.status, VerificationStatus::TransmissionFailed);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"No tiene acceso a la \nunidad QX4100 conectada", kMessageNotConfigured}));
    // No configuration request was sent after the refusal.
    EXPECT_FALSE(traced("Leer Configuracion"));
}

TEST_F(VerifyTest, CommandLineExitStatusOfTransmitVerify) {
    const std::string file = path("sin-errores.qx2");
    ASSERT_TRUE(saveTextLines(file, writeConfiguration(errorFreeDocument(Variant::dorva2()), false)));
    struct Case {
        const char* name;
        std::vector<std::string> unitOptions;
        int status;
        std::string out;
    };
    // The altered unit holds a different LED equation, so the command exits 1 and prints the
    // difference line on stdout.
    const Case cases[] = {
        {"verified", {}, 0, ""},
        {"altered",
         {"--alter", "[Ecuaciones Leds]L02=0,0,1;7,0,0;"},
         1,
         "[Ecuaciones Leds] L02: 7,0,0; -> 0,0,1;7,0,0; (IdA02)\n"},
    };
    // The command's temporary folders go to a folder of the test's own, which other programs on the
    // machine do not share.
    const fs::path tmp = dir / "tmp";
    // TMPDIR points the command's temporary files here, so the emptiness check at the end sees
    // only this command's files.
    fs::create_directories(tmp);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh simulator, because its options differ.
        sim = std::make_unique<qxsim::SimProcess>(QX4100_SIM_PATH, c.unitOptions);
        // An empty port means the simulator did not come up.
        ASSERT_FALSE(sim->port().empty());
        // Verifying is the default; --verify still says so.
        for (const bool flag : {true, false}) {
            std::vector<std::string> args{"transmit", "--port", sim->port(), file};
            // end() - 1 puts the flag before the file operand, which stays last.
            if (flag) args.insert(args.end() - 1, "--verify");
            const CliRun run = runCli(args, dir / "salida.txt");
            EXPECT_EQ(run.status, c.status);
            EXPECT_EQ(run.out, c.out);
        }
        sim.reset();
    }
    // Without --readback the unit's reply is kept nowhere.
    ::unsetenv("TMPDIR");
    // After both cases with verification, nothing is left in tmp.
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(VerifyTest, CommandLineWithoutVerificationOnlyTransmits) {
    const std::string file = path("sin-errores.qx2");
    ASSERT_TRUE(saveTextLines(file, writeConfiguration(errorFreeDocument(Variant::dorva2()), false)));
    // The unit differs, but with --no-verify that goes unnoticed: the exit status is 0 and stdout
    // is empty.
    startUnit({"--alter", "[Opciones]Luz=61"});
    const CliRun run = runCli({"transmit", "--port", sim->port(), "--no-verify", file}, dir / "salida.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    for (const auto& both :
         {std::vector<std::string>{"--no-verify", "--verify"}, {"--no-verify", "--readback", path("x.qxc")}}) {
        std::vector<std::string> args{"transmit", "--port", sim->port()};
        args.insert(args.end(), both.begin(), both.end());
        args.push_back(file);
        EXPECT_EQ(runCli(args, dir / "salida.txt").status, 2);
    }
}

// The received configuration does not read cleanly: nothing is stored and the command says why.
TEST_F(VerifyTest, CommandLineReceptionOfADamagedConfigurationFails) {
    // "#" makes the LED equation unreadable once the configuration is received.
    startUnit({"--alter", "[Ecuaciones Leds]L02=7,0,#;"});
    const CliRun run =
        runCli({"receive", "config", "--port", sim->port(), "-o", path("leida.qxc")}, dir / "salida.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Error: La configuración recibida está dañada Línea 3: el valor de la clave 'L02' del grupo "
                           "'[Ecuaciones Leds]' no es un código de ecuación válido No se guardó ningún dato"),
              std::string::npos)
        << run.err;
    // The output file is not created when reception fails.
    EXPECT_FALSE(fs::exists(path("leida.qxc")));
}

// A configuration is read until two readings agree and only their reply is stored; the simulated
// unit answers another value on the readings named. Each reading opens the port once. (Which
// readings may agree is judgeReadings' table; a reading takes seconds on the line.)
TEST_F(VerifyTest, CommandLineReceptionStoresWhatTwoReadingsAgreeOn) {
    struct Case {
        const char* name;
        std::vector<std::string> unitOptions;
        bool verify;
        int status;
        int readings;
        // nullptr stands for "no new value": the file must still hold "KEEP".
        const char* stored; // the value of [Opciones]Luz in the file; nothing: the file as it was
    };
    const Case cases[] = {
        {"first and second agree", {}, true, 0, 2, "60"},
        {"second differs, third agrees with the first", {"--alter-reading", "2", "[Opciones]Luz=61"}, true, 0, 3, "60"},
        {"all three differ",
         {"--alter-reading", "2", "[Opciones]Luz=61", "--alter-reading", "3", "[Opciones]Luz=62"},
         true,
         1,
         3,
         nullptr},
        {"read once without verification", {"--alter-reading", "1", "[Opciones]Luz=61"}, false, 0, 1, "61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUnit(c.unitOptions);
        { std::ofstream(path("leida.qxc")) << "KEEP"; }
        std::vector<std::string> args{"receive", "config", "--port", sim->port(), "-o", path("leida.qxc")};
        // --no-verify goes right after "receive config".
        if (!c.verify) args.insert(args.begin() + 2, "--no-verify");
        const CliRun run = runCli(args, dir / "salida.txt");
        EXPECT_EQ(run.status, c.status) << run.err;
        // The status line says "Conectado a" at each opening of the port.
        int openings = 0;
        // Each search resumes one past the last match, so every "Conectado a " is counted once.
        for (auto at = run.err.find("Conectado a "); at != std::string::npos; at = run.err.find("Conectado a ", at + 1))
            ++openings;
        EXPECT_EQ(openings, c.readings);
        EXPECT_EQ(run.err.find("Estado : Segunda lectura...") != std::string::npos, c.readings >= 2) << run.err;
        // The third reading happens only when the first two disagree.
        EXPECT_EQ(run.err.find("Estado : Tercera lectura...") != std::string::npos, c.readings == 3);
        const auto lines = loadTextLines(path("leida.qxc"));
        ASSERT_TRUE(lines);
        if (c.stored) {
            EXPECT_TRUE(std::find(lines->begin(), lines->end(), std::string("Luz=") + c.stored) != lines->end());
            // "[Version archivo]" shows that a whole configuration was written, not just the one
            // line.
            EXPECT_TRUE(std::find(lines->begin(), lines->end(), "[Version archivo]") != lines->end());
        } else {
            EXPECT_EQ(*lines, Lines{"KEEP"}) << "the file is as it was";
            EXPECT_NE(run.err.find("Error: Las lecturas de la configuración no coinciden No se guardó ningún dato"),
                      std::string::npos)
                << run.err;
        }
        TearDown();
        SetUp();
    }
    // Records and state are read once: there is nothing to turn off.
    EXPECT_EQ(
        runCli({"receive", "state", "--no-verify", "--port", "/dev/null", "-o", path("e.txt")}, dir / "salida.txt")
            .status,
        2);
}

TEST_F(VerifyTest, CommandLineExitStatusOfDiff) {
    const std::string a = path("a.qx2"), b = path("b.qx2"), other = path("otro.qx2");
    // a and b differ only in Luz, 60 against 75. other is of the Dorva1 generation.
    ASSERT_TRUE(saveTextLines(a, writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), false)));
    ConfigDocument changed(Variant::dorva2(), '.');
    changed.display.light = "75";
    ASSERT_TRUE(saveTextLines(b, writeConfiguration(changed, false)));
    ASSERT_TRUE(saveTextLines(other, writeConfiguration(ConfigDocument(Variant::dorva1(), '.'), false)));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{"diff", a, a}, 0, ""},
        {{"diff", a, b}, 1, "[Opciones] Luz: 60 -> 75\n"},
        {{"diff", a, other}, 2, ""},
        {{"diff", "--variant", "1", other, other}, 0, ""},
        {{"diff", a, path("falta.qx2")}, 2, ""},
        {{"diff", a}, 2, ""},
    };
    for (const Case& c : cases) {
        // The last argument tells the cases apart in the trace.
        SCOPED_TRACE(c.args.back());
        const CliRun run = runCli(c.args, dir / "salida.txt");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
    }
}

} // namespace
} // namespace dorva::e2e
