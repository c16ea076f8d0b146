// The command line of the window programs: options, "--", refusals, and a timing run that ends
// without waiting for any answer.

#include "ui/app/ProgramMain.h"

#include "core/fileformat/ConfigFile.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TEST(ProgramArguments, OptionsFileAndRefusals) {
    struct Case {
        const char* name;
        QStringList args;
        QString file;
        bool exitWhenReady;
        QStringList screenshot;
        QString error; // part of the refusal; empty: accepted
    };
    const Case cases[] = {
        {"nothing", {"dorva2"}, "", false, {}, ""},
        {"file", {"dorva2", "a.qx2"}, "a.qx2", false, {}, ""},
        {"timing run", {"dorva2", "--exit-when-ready", "a.qx2"}, "a.qx2", true, {}, ""},
        {"file after the options end", {"dorva2", "--", "-o.qx2"}, "-o.qx2", false, {}, ""},
        {"option-like after the file", {"dorva2", "--", "a.qx2", "--"}, "", false, {}, "sobra '--'"},
        {"unknown option", {"dorva2", "-o.qx2"}, "", false, {}, "opción desconocida '-o.qx2'"},
        {"unknown long option", {"dorva2", "--maximized", "a.qx2"}, "", false, {}, "opción desconocida '--maximized'"},
        {"two files", {"dorva2", "a.qx2", "b.qx2"}, "", false, {}, "sobra 'b.qx2'"},
        {"screenshots", {"dorva2", "--screenshot", "out", "a.qx2", "r.csv"}, "", false, {"out", "a.qx2", "r.csv"}, ""},
        {"screenshots without records", {"dorva2", "--screenshot", "out", "a.qx2"}, "", false, {"out", "a.qx2"}, ""},
        {"screenshots cut short", {"dorva2", "--screenshot", "out"}, "", false, {}, "--screenshot espera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramArguments parsed = parseProgramArguments(c.args);
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(parsed.error.contains(c.error)) << parsed.error.toStdString();
            continue;
        }
        EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_EQ(parsed.file, c.file);
        EXPECT_EQ(parsed.exitWhenReady, c.exitWhenReady);
        EXPECT_EQ(parsed.screenshot, c.screenshot);
    }
}

class ProgramProcess : public ::testing::TestWithParam<int> {
protected:
    QString program() const { return GetParam() == 2 ? DORVA2_PATH : DORVA1_PATH; }
    struct Run {
        bool finished = false;
        int exit = -1;
        QString err;
        QString out;
    };
    Run run(const QStringList& args, const QString& folder = {}) const {
        QProcess process;
        process.setWorkingDirectory(folder);
        process.start(program(), args);
        Run r;
        // A program waiting on a question never finishes: the limit is what makes that a failure.
        r.finished = process.waitForFinished(60000);
        if (!r.finished) {
            process.kill();
            process.waitForFinished();
        }
        r.exit = process.exitCode();
        r.err = QString::fromUtf8(process.readAllStandardError());
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        return r;
    }
};

TEST_P(ProgramProcess, UnknownOptionIsRefusedBeforeAnyWindow) {
    const Run r = run({"-o.qx2"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.contains("opción desconocida '-o.qx2'")) << r.err.toStdString();
}

// A document that reading had to mend differs from its file, so closing it would ask to save: the
// timing run ends all the same, after the file was opened and its messages shown.
TEST_P(ProgramProcess, TimingRunEndsWithoutAskingAboutAModifiedDocument) {
    QTemporaryDir dir;
    const QString file = dir.filePath("-mendada.qx2");
    ASSERT_EQ(QProcess::execute(DORVA_CLI, {"new", "--variant", QString::number(GetParam()), "-o", file}), 0);
    auto lines = loadTextLines(file.toStdString());
    ASSERT_TRUE(lines);
    for (std::string& line : *lines)
        if (line.rfind("Luz=", 0) == 0) line += '\x01';
    ASSERT_TRUE(saveTextLines(file.toStdString(), *lines));

    // Named from its folder, the file's name reads as an option but for the "--" before it.
    const Run r = run({"--exit-when-ready", "--", "-mendada.qx2"}, dir.path());
    ASSERT_TRUE(r.finished) << "the program waited for an answer";
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(" ms\n")) << r.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramProcess, ::testing::Values(2, 1),
                         [](const auto& info) { return "Dorva" + std::to_string(info.param); });

} // namespace
} // namespace dorva::ui::test
