// The communication dialog over a line that is cut in the middle of a transfer: the transfer fails
// with its message, the dialog comes back idle as after any failure, and the next transfer over the
// same line, restored, succeeds at once. A transmission and a reception, each on a line of its own.

#include "CommChecks.h"
#include "ProgramFixture.h"
#include "qx4100-sim/SimProcess.h"

#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace dorva::ui::test {
namespace {

enum Choice { ReceiveConfiguration, ReceiveRecords, ReceiveState, Transmit };

class CommFaultyLine : public ::testing::Test {
protected:
    TFormDialogoComunicacion& dialog() { return *program->windows->dialogs().comunicacion; }
    CommLink& link() { return *program->windows->dialogs().link; }

    void SetUp() override {
        program = std::make_unique<ProgramFixture>(Variant::dorva2());
        sim = std::make_unique<qxsim::SimProcess>(
            QX4100_SIM_PATH, std::vector<std::string>{"--received", program->path("tomada.txt").toStdString()});
        ASSERT_FALSE(sim->port().empty()) << "qx4100-sim did not start";
        program->openErrorFreeFile("bahia.qx2");
        ASSERT_TRUE(program->main().session().workspace().errorFree());
        ends = countTransferEnds(link());
    }

    void TearDown() override {
        if (program) expectLinkClosed(*program, link());
        ::unsetenv("DORVA_EXTRA_PORTS");
        program.reset();
        line.reset();
        sim.reset();
    }

    // A fresh line to the unit, cut for 1.5 s when its `cutAt`th byte passes, chosen in the serial
    // settings. A stalled line is given up on after 3 s instead of 10, to keep the test short.
    void throughLine(long cutAt) {
        dialog().hide();
        line = std::make_unique<qxsim::SimProcess>(
            FAULTY_LINE_PATH, std::vector<std::string>{"--device", sim->port(), "--cut-at", std::to_string(cutAt),
                                                       "--cut-at-ms", "1500"});
        ASSERT_FALSE(line->port().empty()) << "faulty-line did not start";
        ::setenv("DORVA_EXTRA_PORTS", line->port().c_str(), 1);
        choosePort(*program, line->port());
        ASSERT_EQ(link().portSettings().devicePath, line->port());
        TransferSettings limits = link().supervisor().settings();
        limits.noProgressLimit = std::chrono::seconds(3);
        link().supervisor().setSettings(limits);
        dialog().show();
        dialog().CheckBoxVerificar->setChecked(true);
    }

    // Conectar; true once the link has announced the transfer's end (a verified transmission's
    // after its read-back) and the dialog is idle again.
    bool transfer(Choice choice) {
        program->messages.shown.clear();
        dialog().radioButtons[choice]->click();
        const int before = *ends;
        dialog().ButtonConectar->click();
        return waitForTransferEnd(*ends, before, dialog());
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : program->messages.shown)
            texts.push_back(m.text);
        return texts;
    }

    // As after any ended transfer: Conectar and the choices offered again, Parar not, the link
    // closed.
    void expectIdle() {
        EXPECT_TRUE(dialog().ButtonConectar->isEnabled());
        EXPECT_FALSE(dialog().ButtonParar->isEnabled());
        EXPECT_TRUE(dialog().GroupBoxComunicacion->isEnabled());
        EXPECT_TRUE(dialog().RadioButtonTransmitir->isEnabled());
        expectLinkClosed(*program, link());
    }

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<qxsim::SimProcess> sim;
    std::unique_ptr<qxsim::SimProcess> line;
    std::shared_ptr<int> ends; // transfers the link announced as ended
};

TEST_F(CommFaultyLine, TransmissionCutMidStreamFailsThenTheNextOneSucceeds) {
    const std::string taken = program->path("tomada.txt").toStdString();
    // Well past the access exchange, well before the end of the configuration stream.
    throughLine(3000);
    ASSERT_TRUE(transfer(Transmit));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kMessageNoAnswer, kMessageNotConfigured}))
        << "the unit did not get the order, so it is said to be unconfigured";
    EXPECT_GT(link().link().sentCount(), 1000u) << "cut in the stream, not before it";
    EXPECT_FALSE(std::filesystem::exists(taken)) << "the unit took a configuration it did not get whole";
    expectIdle();

    ASSERT_TRUE(transfer(Transmit));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Configuración verificada"});
    const auto lines = loadTextLines(taken);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, writeConfiguration(program->doc(), true));
    expectIdle();
}

TEST_F(CommFaultyLine, ReceptionCutMidReplyKeepsTheFileThenTheNextOneStoresIt) {
    const QString file = program->path("leida.qxc");
    { std::ofstream(file.toStdString()) << "anterior\r\n"; }
    const auto bytesOf = [&file] {
        std::ifstream in(file.toStdString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    throughLine(1000);
    program->files.answers = {FileChoice{file, 1}};
    ASSERT_TRUE(transfer(ReceiveConfiguration));
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().front(), kMessageNoAnswer);
    EXPECT_EQ(bytesOf(), "anterior\r\n");
    expectIdle();

    program->files.answers = {FileChoice{file, 1}};
    ASSERT_TRUE(transfer(ReceiveConfiguration));
    EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
    const auto lines = loadTextLines(file.toStdString());
    ASSERT_TRUE(lines);
    EXPECT_NE(std::find(lines->begin(), lines->end(), "[Version archivo]"), lines->end());
    EXPECT_GT(lines->size(), 100u);
    expectIdle();
}

} // namespace
} // namespace dorva::ui::test
