// The document commands: New, Open (refusals, read-back files), Save, Save As (extension refusal,
// write failure), Close and the end of the program, with the questions they ask.

#include "ProgramFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"
#include "ui/app/ProgramMain.h"

#include <QDir>
#include <QFile>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

// The question asked when a document is about to close. Tests compare the whole Message, so its
// text, title, icon and Yes/No/Cancel buttons all have to match.
const Message kAskSave{"Se cerrará el archivo actual.\nDesea guardar?", "Advertencia", MessageIcon::Question,
                       MessageButtons::YesNoCancel};

// A configuration file as the command-line tool writes it.
QString cliNew(const ProgramFixture& program, int generation, const QString& name) {
    // Runs the command-line tool built alongside the tests. A failed run is reported, but the path
    // is still returned, so the test goes on and fails where the file is needed.
    const QString file = program.path(name);
    const int exit = QProcess::execute(DORVA_CLI, {"new", "--variant", QString::number(generation), "-o", file});
    EXPECT_EQ(exit, 0);
    return file;
}

void openFile(ProgramFixture& program, const QString& file, int filterIndex = 1) {
    // The answer is queued before the action runs, because Open asks the fake file dialog while it
    // runs. Index 1 is what configuration files use here; the read-back file below is opened with
    // 2.
    program.files.answers.push_back(FileChoice{file, filterIndex});
    program.main().actions().abrir->trigger();
}

// The answer to the save question, and whether the document must still be open afterwards.
struct CloseCase {
    MessageAnswer answer;
    bool staysOpen;
};

class NewThenClose : public ::testing::TestWithParam<CloseCase> {};

// Cancel keeps the document and Save enabled. No discards it and disables Save. Either way the
// question is asked exactly once.
TEST_P(NewThenClose, AsksToSaveANewDocument) {
    ProgramFixture program;
    program.newDocument();
    program.messages.answers.push_back(GetParam().answer);
    program.main().actions().cerrar->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0], kAskSave);
    EXPECT_EQ(program.main().session().isOpen(), GetParam().staysOpen);
    EXPECT_EQ(program.main().actions().guardar->isEnabled(), GetParam().staysOpen);
}

// Yes is left out here because it starts saving. The test on Cancel in the save options covers
// that path.
INSTANTIATE_TEST_SUITE_P(Answers, NewThenClose,
                         ::testing::Values(CloseCase{MessageAnswer::Cancel, true},
                                           CloseCase{MessageAnswer::No, false}),
                         [](const auto& info) { return std::string(info.param.answer == MessageAnswer::No ? "No" : "Cancel"); });

// A new configuration is checked at once: the five equal user keys are its only faults.
TEST(DocumentCommands, NewDocumentIsCheckedAndNotErrorFree) {
    ProgramFixture program;
    program.newDocument();
    // A fresh configuration already has its faults marked. Every user row and every LED row
    // carries its icon, so the check ran on New without being asked.
    EXPECT_FALSE(program.main().session().workspace().errorFree());
    for (const Row& row : program.doc().users.rows)
        EXPECT_EQ(row.icon, 1) << row.key;
    for (const Row& row : program.doc().leds.rows)
        EXPECT_EQ(row.icon, 2) << row.key;
}

TEST(DocumentCommands, CancelInSaveOptionsDuringCloseKeepsTheDocument) {
    ProgramFixture program;
    program.newDocument();
    // Yes to the save question opens the save options. Cancelling there has to stop the whole
    // close before any file dialog is requested.
    program.messages.answers.push_back(MessageAnswer::Yes);
    ProgramFixture::whenModal([](QDialog* options) {
        EXPECT_EQ(options->objectName(), "TFormSaveOptions");
        options->findChild<QPushButton*>("ButtonCancelar")->click();
    });
    program.main().actions().cerrar->trigger();
    EXPECT_EQ(program.main().session().name(), kNewDocumentName);
    EXPECT_TRUE(program.files.requests.empty());
}

class CliFile : public ::testing::TestWithParam<int> {};

TEST_P(CliFile, OpenThenCloseAsksNothing) {
    // The parameter is the generation number, 2 or 1, and selects both the program and the file
    // the tool writes.
    const Variant& variant = *Variant::byNumber(GetParam());
    ProgramFixture program(variant);
    const QString file = cliNew(program, GetParam(), "nueva.qx2");
    openFile(program, file);
    EXPECT_EQ(program.main().session().name(), file.toStdString());
    EXPECT_TRUE(program.main().actions().guardar->isEnabled());
    // A file written by the tool has no system information, so Propiedades stays off. A read-back
    // file turns it on.
    EXPECT_FALSE(program.main().actions().propiedades->isEnabled());
    EXPECT_EQ(program.main().panelText(0), "");
    // Nothing was changed since opening, so closing asks no question.
    program.main().actions().cerrar->trigger();
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_FALSE(program.main().session().isOpen());
}

// Each program refuses the other's files.
TEST_P(CliFile, OtherProgramsVersionIsRefused) {
    ProgramFixture program(*Variant::byNumber(GetParam()));
    // 3 - n swaps the generations: under program 2 the file is written for 1, and the other way
    // round.
    const QString file = cliNew(program, 3 - GetParam(), "otra.qx2");
    openFile(program, file);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0], unknownFormatMessage());
    EXPECT_FALSE(program.main().session().isOpen());
}

// A file whose users have distinct keys has no fault: opened in the windows, its error report is
// empty and the error-free flag is set, as the command line's check finds.
TEST_P(CliFile, ErrorFreeFileOpensWithTheFlagSet) {
    const Variant& variant = *Variant::byNumber(GetParam());
    ProgramFixture program(variant);
    Workspace prepared(variant, ',');
    // User u gets the scrambled key 1000 + u (1000, 1001, ...). No two users then share a key,
    // which removes the only faults a new configuration has.
    for (std::size_t u = 0; u < prepared.document().users.size(); ++u)
        prepared.document().users.rows[u].field(col::user::password) = scramble(std::to_string(1000 + u));
    const QString file = program.path("sin-errores.qx2");
    ASSERT_TRUE(saveTextLines(file.toStdString(), writeConfiguration(prepared.document(), false)));
    // The tool checks the file first, so the windows' verdict is compared with an independent one.
    ASSERT_EQ(QProcess::execute(DORVA_CLI, {"check", "--variant", QString::number(GetParam()), file}), 0);

    openFile(program, file);
    EXPECT_TRUE(program.messages.shown.empty());
    EXPECT_TRUE(program.main().session().errorReport().lines.empty());
    EXPECT_TRUE(program.main().session().workspace().errorFree());
}

// The file named when the program starts opens as "Abrir" opens it, and a file of the other
// program is refused with the Open message, leaving the program with no document.
TEST_P(CliFile, FileArgumentOpensAtStartUp) {
    ProgramFixture program(*Variant::byNumber(GetParam()));
    const QString own = cliNew(program, GetParam(), "propia.qx2");
    const QString other = cliNew(program, 3 - GetParam(), "otra.qx2");

    // With no file after the options, nothing is opened and no message is shown.
    openFileArgument(program.main(), parseProgramArguments({"dorva", "--exit-when-ready"}).file);
    EXPECT_FALSE(program.main().session().isOpen());

    // A file of the other generation gets the same refusal as through Abrir, and no document is
    // left open.
    openFileArgument(program.main(), other);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0], unknownFormatMessage());
    EXPECT_FALSE(program.main().session().isOpen());

    // "--" ends the options, so the path after it is taken as the file to open.
    openFileArgument(program.main(), parseProgramArguments({"dorva", "--exit-when-ready", "--", own}).file);
    // The count stays at one: that is the earlier refusal, and opening the program's own file adds
    // nothing.
    EXPECT_EQ(program.messages.shown.size(), 1u);
    ASSERT_TRUE(program.main().session().isOpen());
    EXPECT_EQ(program.main().session().name(), own.toStdString());
    EXPECT_EQ(program.main().session().kind, DocumentKind::Configuration);
    EXPECT_TRUE(program.files.requests.empty()) << "no file dialog is shown";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CliFile, ::testing::Values(2, 1),
                         [](const auto& info) { return "Dorva" + std::to_string(info.param); });

// No discards the new document before the other program's file is read. The second message is that
// file's refusal, so the program ends up with no document at all.
TEST(DocumentCommands, OpeningClosesTheCurrentDocumentFirst) {
    ProgramFixture program;
    program.newDocument();
    program.messages.answers.push_back(MessageAnswer::No);
    openFile(program, cliNew(program, 1, "otra.qx2"));
    ASSERT_EQ(program.messages.shown.size(), 2u);
    EXPECT_EQ(program.messages.shown[0], kAskSave);
    EXPECT_FALSE(program.main().session().isOpen());
}

TEST(DocumentCommands, UnreadableFileIsNamed) {
    ProgramFixture program;
    // The file does not exist. The message must carry the full path so the user can tell which
    // file failed.
    const QString missing = program.path("no-existe.qx2");
    openFile(program, missing);
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].title, "Error al leer el archivo");
    EXPECT_NE(program.messages.shown[0].text.find(missing.toStdString()), std::string::npos);
    EXPECT_FALSE(program.main().session().isOpen());
}

TEST(DocumentCommands, FolderOrOverSizeFileIsRefusedWithTheReason) {
    ProgramFixture program;
    // A folder named like a configuration file, refused for being a folder and not for its
    // extension.
    const QString folder = program.path("carpeta.qx2");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString big = program.path("grande.qx2");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit is enough to be refused. resize extends the file without writing
        // its bytes.
        ASSERT_TRUE(file.resize(static_cast<qint64>(kMaxConfigurationBytes) + 1)); // sparse
    }
    const std::pair<QString, std::string> cases[] = {
        {folder, kProblemFolder},
        {big, "El archivo supera el tamaño máximo de 16 MiB"},
    };
    // Messages are cleared on each pass, so each case must produce exactly its own single box.
    for (const auto& [file, reason] : cases) {
        program.messages.shown.clear();
        openFile(program, file);
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0],
                  (Message{"No se pudo leer el archivo\n" + file.toStdString() + "\n" + reason, "Error al leer el archivo",
                           MessageIcon::Error}));
        EXPECT_FALSE(program.main().session().isOpen());
    }
}

// One way to damage the tool's file: a function that edits its bytes in place, whether the file
// must still open, and the title of the first message expected. That message is in the reading
// window when the file opens, and in a box when it is refused.
struct DamageCase {
    const char* name;
    std::function<void(std::string&)> damage;
    bool opens;
    const char* firstTitle;
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// The reader's messages come together in one window once the document is open; bytes that are no
// configuration are refused with the Open message's own box.
TEST_P(DamagedFile, OpensOrIsRefusedWithMessages) {
    ProgramFixture program;
    const QString file = cliNew(program, 2, "danada.qx2");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole file is read, changed in memory and written back with Truncate, so a shorter
    // result leaves no old bytes at the end.
    std::string bytes = f.readAll().toStdString();
    f.close();
    GetParam().damage(bytes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    openFile(program, file);
    EXPECT_EQ(program.main().session().isOpen(), GetParam().opens);
    const auto& readings = program.messages.readings;
    if (GetParam().opens) {
        // A file that opens shows no box. All the reader's messages arrive in exactly one reading
        // window.
        EXPECT_TRUE(program.messages.shown.empty());
        ASSERT_EQ(readings.size(), 1u);
        ASSERT_FALSE(readings[0].kept.empty());
        EXPECT_EQ(readings[0].kept[0].title, GetParam().firstTitle);
    } else {
        // A refused file shows one box and no reading window.
        EXPECT_TRUE(readings.empty());
        ASSERT_EQ(program.messages.shown.size(), 1u);
        EXPECT_EQ(program.messages.shown[0].title, GetParam().firstTitle);
    }
    // The reading progress bar must be hidden whatever the outcome.
    EXPECT_FALSE(program.main().findChild<QWidget*>("ProgressBarLeyendo")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile,
                         ::testing::Values(DamageCase{"MissingGroup",
                                                      [](std::string& b) {
                                                          // The 12 characters of "[Modos Leds]" are replaced,
                                                          // so that group is missing while the rest reads. If
                                                          // the header were absent, find would give npos and
                                                          // replace would throw std::out_of_range.
                                                          b.replace(b.find("[Modos Leds]"), 12, "[Otra Cosa]");
                                                      },
                                                      true, "Error al leer el archivo"},
                                           DamageCase{"Garbage",
                                                      [](std::string& b) {
                                                          // Each byte becomes (i * 131) mod 256; byte 2, for
                                                          // example, becomes 262 mod 256 = 6. Because 131 is
                                                          // odd, every run of 256 bytes takes each value once.
                                                          for (std::size_t i = 0; i < b.size(); ++i)
                                                              b[i] = static_cast<char>((i * 131) % 256);
                                                      },
                                                      false, "Error"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The byte inserted into every damaged line, with the name used in the test's name.
struct ByteCase {
    const char* name;
    char byte;
};

class DamagedOnEveryLine : public ::testing::TestWithParam<std::tuple<int, ByteCase>> {};

// A file with a control character on every key line opens with one window of messages, each
// naming its line, whether it is opened with "Abrir" or named on the command line.
TEST_P(DamagedOnEveryLine, OpensWithOneWindowOfMessages) {
    const auto& [generation, byteCase] = GetParam();
    ProgramFixture program(*Variant::byNumber(generation));
    const QString file = cliNew(program, generation, "danada.qx2");
    auto lines = loadTextLines(file.toStdString());
    ASSERT_TRUE(lines);
    std::size_t damaged = 0;
    // Every key line but the version's, which must keep its exact text for the file to open.
    for (std::string& line : *lines)
        if (line.find('=') != std::string::npos && line.rfind("Version=", 0) != 0) {
            // The byte goes right after the first '=', as the first character of the value.
            line.insert(line.find('=') + 1, 1, byteCase.byte);
            ++damaged;
        }
    ASSERT_TRUE(saveTextLines(file.toStdString(), *lines));
    // More than a thousand damaged lines, so one reading produces that many messages.
    ASSERT_GT(damaged, 1000u);

    // The same damaged file is opened both ways in one program, closing it between the two passes.
    for (const bool fromCommandLine : {false, true}) {
        SCOPED_TRACE(fromCommandLine ? "command line" : "Abrir");
        // Cleared so the second pass is judged on its own messages only.
        program.messages.readings.clear();
        program.messages.shown.clear();
        if (fromCommandLine)
            openFileArgument(program.main(), parseProgramArguments({"dorva", file}).file);
        else
            openFile(program, file);
        ASSERT_TRUE(program.main().session().isOpen());
        EXPECT_TRUE(program.messages.shown.empty());
        ASSERT_EQ(program.messages.readings.size(), 1u);
        const ReadingMessages& reading = program.messages.readings[0];
        // At least one message per damaged line. kept equal to total means the window dropped none
        // of them.
        EXPECT_GE(reading.total, damaged);
        EXPECT_EQ(reading.kept.size(), reading.total);
        // Every message leads to a damaged line.
        for (const Message& m : reading.kept) {
            // Message lines are 1-based, hence the index m.line - 1. The line must lie inside the
            // file and hold the inserted byte; find works for '\0' too, since std::string keeps
            // it.
            ASSERT_GT(m.line, 0u) << m.text;
            ASSERT_LE(m.line, lines->size());
            EXPECT_NE((*lines)[m.line - 1].find(byteCase.byte), std::string::npos) << m.line << ": " << m.text;
        }
        // A No is queued in case the close asks to save, so the second pass starts with no
        // document.
        program.messages.answers.push_back(MessageAnswer::No);
        program.main().commands().close();
    }
}

// Two generations times three bytes give six instances, named for example Dorva2Control or
// Dorva1Nul.
INSTANTIATE_TEST_SUITE_P(BothPrograms, DamagedOnEveryLine,
                         ::testing::Combine(::testing::Values(2, 1),
                                            ::testing::Values(ByteCase{"Control", '\x01'}, ByteCase{"Nul", '\0'},
                                                              ByteCase{"Delete", '\x7f'})),
                         [](const auto& info) {
                             return "Dorva" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

TEST(DocumentCommands, SaveAsRefusesAnotherExtensionAndAsksAgain) {
    ProgramFixture program;
    program.newDocument();
    const QString good = program.path("conf1.qx2");
    // The .txt choice is refused. The second answer is taken when the dialog is asked again.
    program.files.answers = {FileChoice{program.path("conf1.txt"), 1}, FileChoice{good, 1}};
    // The options dialog appears during the save, so its handler is set before the action is
    // triggered.
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardarComo->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0],
              (Message{"Extensión de archivo no válida", "Advertencia", MessageIcon::Warning, MessageButtons::Ok}));
    ASSERT_EQ(program.files.requests.size(), 2u);
    // The dialog proposes the new document's name with the .qx2 extension and asks before
    // overwriting.
    EXPECT_EQ(program.files.requests[0].proposedName, "conf1.qx2");
    EXPECT_TRUE(program.files.requests[0].confirmOverwrite);
    // The refused name must not be written at all, and the document counts as unmodified once it
    // is saved under the good name.
    EXPECT_FALSE(QFile::exists(program.path("conf1.txt")));
    EXPECT_EQ(program.main().session().name(), good.toStdString());
    EXPECT_FALSE(program.main().session().isModified());
}

// Save As asks before creating a new file and before writing over one; a "No" shows the dialog again.
TEST(DocumentCommands, SaveAsAsksBeforeCreatingAndBeforeOverwriting) {
    ProgramFixture program;
    program.newDocument();
    const QString existing = program.path("existe.qx2");
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // later size check then shows the save wrote over it.
    QFile(existing).open(QIODevice::WriteOnly);
    const QString fresh = program.path("nueva.qx2");
    program.files.answers = {FileChoice{fresh, 1}, FileChoice{existing, 1}};
    // The first confirmation, for creating nueva.qx2, is answered No, so the dialog comes back.
    // The second, for replacing existe.qx2, is answered Yes.
    program.files.confirmations = {false, true};
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardarComo->trigger();
    ASSERT_EQ(program.files.questions.size(), 2u);
    EXPECT_EQ(program.files.questions[0].text, "nueva.qx2\nEl archivo no existe.\n¿Desea crearlo?");
    EXPECT_EQ(program.files.questions[1].text, "existe.qx2 ya existe.\n¿Desea reemplazarlo?");
    EXPECT_EQ(program.files.questions[1].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(program.main().session().name(), existing.toStdString());
    EXPECT_GT(QFile(existing).size(), 0);
}

TEST(DocumentCommands, WriteFailureAsksAgainAndCancelLeavesSaveNotDone) {
    ProgramFixture program;
    program.newDocument();
    // The folder does not exist, so the file cannot be created.
    program.files.answers = {FileChoice{program.path("no-hay-carpeta/conf.qx2"), 1}};
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    ASSERT_EQ(program.messages.shown.size(), 1u);
    EXPECT_EQ(program.messages.shown[0].text, "No se puede abrir el archivo\nNo existe");
    // After the failure the dialog is asked again. The second request has no queued answer and is
    // cancelled, so the save counts as not done and the document keeps its new name.
    EXPECT_EQ(program.files.requests.size(), 2u);
    EXPECT_FALSE(program.main().commands().saveDone());
    EXPECT_EQ(program.main().session().name(), kNewDocumentName);
}

// A save to a full disk says so, keeps the file as it was and counts as not done.
TEST(DocumentCommands, SaveToAFullDiskNamesTheCause) {
    ProgramFixture program;
    const QString file = cliNew(program, 2, "lleno.qx2");
    openFile(program, file);
    const auto before = loadTextLines(file.toStdString());
    // A changed field marks the document modified, so saveFirst has something to write.
    program.doc().location = "OTRO";
    ASSERT_TRUE(program.main().session().isModified());
    ProgramFixture::acceptSaveOptions();
    // Writes fail as if the disk were full until the failure is reset with 0. The reset comes
    // right after, so nothing later is affected.
    simulateWriteFailure(ENOSPC);
    const bool saved = program.main().commands().saveFirst();
    simulateWriteFailure(0);
    EXPECT_FALSE(saved);
    // The copy of the file as it was could not be written either, and says so first.
    ASSERT_EQ(program.messages.shown.size(), 2u);
    EXPECT_EQ(program.messages.shown[0].text.rfind("No se pudo guardar la copia de seguridad", 0), 0u);
    EXPECT_EQ(program.messages.shown[1], (Message{"No se puede abrir el archivo\nEl disco está lleno", "Error",
                                                  MessageIcon::Error, MessageButtons::Ok}));
    // The file on disk keeps its old lines, and the document stays modified, so the change is not
    // lost.
    EXPECT_EQ(loadTextLines(file.toStdString()), before);
    EXPECT_TRUE(program.main().session().isModified());
}

TEST(DocumentCommands, ReadBackFileSavesUnderANewNameThenInPlace) {
    ProgramFixture program;
    const QString readBack = program.path("leida.qxc");
    ASSERT_TRUE(QFile::copy(cliNew(program, 2, "base.qx2"), readBack));
    auto lines = loadTextLines(readBack.toStdString());
    ASSERT_TRUE(lines);
    // A system information group is appended, ending with an empty line. It makes the copy a
    // read-back file with a serial number.
    for (const char* line : {"[Informacion Sistema]", "Fecha=01/02/2026", "Hora=10:20", "Nro Serie=1234567",
                             "Location String=BAY01", "Versión Software=3.2", "Fecha Software=05/05/2025", ""})
        lines->push_back(line);
    ASSERT_TRUE(saveTextLines(readBack.toStdString(), *lines));
    // Index 2 is the read-back file filter. A read-back file enables Propiedades, and its serial
    // number is read.
    openFile(program, readBack, 2);
    EXPECT_TRUE(program.main().actions().propiedades->isEnabled());
    EXPECT_EQ(program.doc().systemInformation.nroSerie, "1234567");

    const QString saved = program.path("guardada.qx2");
    program.files.answers = {FileChoice{saved, 1}};
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    // Save on a read-back file asks for a new name instead of writing over it, and the saved file
    // becomes a configuration.
    EXPECT_EQ(program.files.requests.size(), 2u); // the open dialog, then the save dialog
    EXPECT_EQ(program.main().session().name(), saved.toStdString());
    EXPECT_EQ(program.main().session().kind, DocumentKind::Configuration);

    // A second Save now writes in place: no new file dialog and no message.
    ProgramFixture::acceptSaveOptions();
    program.main().actions().guardar->trigger();
    EXPECT_EQ(program.files.requests.size(), 2u); // now written in place
    EXPECT_TRUE(program.messages.shown.empty());
}

TEST(DocumentCommands, EndingWaitsForTheDocumentToClose) {
    ProgramFixture program;
    program.newDocument();
    // Cancel to the save question stops the main window from closing, and the document stays open.
    program.messages.answers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(program.main().close());
    EXPECT_TRUE(program.main().session().isOpen());
    program.messages.answers.push_back(MessageAnswer::No);
    // mayEnd asks the same question. With No, the program may end and the document is closed.
    EXPECT_TRUE(program.main().commands().mayEnd());
    EXPECT_FALSE(program.main().session().isOpen());
}

TEST(DocumentCommands, SaveOptionsKeepSerialAndScramblePassword) {
    ProgramFixture program;
    program.newDocument();
    // The serial number is set before saving, so the options dialog must show it in an enabled
    // field and keep it.
    program.doc().remoteAccess.serialNumber = "7654321";
    program.files.answers = {FileChoice{program.path("c.qx2"), 1}};
    ProgramFixture::whenModal([](QDialog* options) {
        auto* password = options->findChild<QLineEdit*>("EditPassword");
        EXPECT_TRUE(options->findChild<QLineEdit*>("EditNroSerie")->isEnabled());
        EXPECT_EQ(options->findChild<QLineEdit*>("EditNroSerie")->text(), "7654321");
        EXPECT_TRUE(password->text().isEmpty());
        password->setText("ab");
        options->findChild<QPushButton*>("ButtonAceptar")->click();
    });
    program.main().actions().guardar->trigger();
    EXPECT_EQ(program.doc().remoteAccess.serialNumber, "7654321");
    // The typed "ab" is kept scrambled with two trailing spaces, exactly as scramble("ab  ") gives
    // it.
    EXPECT_EQ(program.doc().remoteAccess.password, scramble("ab  "));
}

// The save options' answer is one step of the history, taken only once a file is written.
TEST(DocumentCommands, SaveOptionsReachTheDocumentOnlyWhenTheSaveGoesAhead) {
    ProgramFixture program;
    program.newDocument();
    // The access settings before any save, to compare against after the cancelled save and after
    // the undo.
    const RemoteAccess before = program.doc().remoteAccess;
    const auto typePassword = [] {
        ProgramFixture::whenModal([](QDialog* options) {
            options->findChild<QLineEdit*>("EditPassword")->setText("ab");
            options->findChild<QPushButton*>("ButtonAceptar")->click();
        });
    };
    typePassword();
    // No file answer is queued, so the file dialog is cancelled. The accepted options must then
    // leave the document and its history untouched.
    program.main().actions().guardar->trigger(); // the file dialog is cancelled
    EXPECT_EQ(program.doc().remoteAccess, before);
    EXPECT_EQ(program.main().session().history().count(), 0);

    typePassword();
    program.files.answers = {FileChoice{program.path("c.qx2"), 1}};
    // This time a file is written. The options become exactly one history step, and undoing it
    // restores the settings from before.
    program.main().actions().guardar->trigger();
    ASSERT_EQ(program.main().session().name(), program.path("c.qx2").toStdString());
    EXPECT_EQ(program.doc().remoteAccess.password, scramble("ab  "));
    EXPECT_EQ(program.main().session().history().count(), 1);
    program.main().actions().deshacer->trigger();
    EXPECT_EQ(program.doc().remoteAccess, before);
}

} // namespace
} // namespace dorva::ui::test
