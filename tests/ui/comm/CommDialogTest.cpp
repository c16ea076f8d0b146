// The serial settings and communication dialogs of both programs against qx4100-sim on a
// pseudo-terminal: transmit, the three receptions, Parar, a silent unit and a refused password.
// After each transfer nothing of the link runs and the port is closed.

#include "CommChecks.h"
#include "ProgramFixture.h"
#include "qx4100-sim/SimProcess.h"

#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigFile.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/records/RecordsFile.h"
#include "ui/comm/CommLink.h"
#include "ui/comm/TFormDialogoComunicacion.h"
#include "ui/comm/TFormParametrosSerie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace dorva::ui::test {
namespace {

enum Choice { ReceiveConfiguration, ReceiveRecords, ReceiveState, Transmit };

class CommDialog : public ::testing::TestWithParam<int> {
protected:
    const Variant& variant() const { return *Variant::byNumber(GetParam()); }
    TFormDialogoComunicacion& dialog() { return *program->windows->dialogs().comunicacion; }
    CommLink& link() { return *program->windows->dialogs().link; }

    // The unit on its port, the error-free configuration open and the port chosen in the settings.
    void start(std::vector<std::string> unitOptions) {
        unitOptions.insert(unitOptions.end(), {"--variant", std::to_string(GetParam())});
        program = std::make_unique<ProgramFixture>(variant());
        unitOptions.insert(unitOptions.end(), {"--received", program->path("tomada.txt").toStdString()});
        sim = std::make_unique<qxsim::SimProcess>(QX4100_SIM_PATH, unitOptions);
        ASSERT_FALSE(sim->port().empty()) << "qx4100-sim did not start";
        ::setenv("DORVA_EXTRA_PORTS", sim->port().c_str(), 1);
        program->openErrorFreeFile("bahia.qx2");
        ASSERT_TRUE(program->main().session().workspace().errorFree());
        EXPECT_FALSE(program->main().actions().comunicacion->isEnabled());
        choosePort(*program, sim->port());
        ASSERT_TRUE(program->main().actions().comunicacion->isEnabled());
        ends = countTransferEnds(link());
        dialog().show();
    }

    // Conectar with a choice; the transfer runs until the port is closed again.
    void connectAndWait(Choice choice, const std::function<void()>& meanwhile = {}) {
        dialog().radioButtons[choice]->click();
        ASSERT_TRUE(dialog().radioButtons[choice]->isChecked());
        const int before = *ends;
        dialog().ButtonConectar->click();
        if (meanwhile) meanwhile();
        EXPECT_TRUE(waitForTransferEnd(*ends, before, dialog()));
    }

    void TearDown() override {
        if (program) expectLinkClosed(*program, link());
        ::unsetenv("DORVA_EXTRA_PORTS");
        program.reset();
        sim.reset();
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : program->messages.shown) texts.push_back(m.text);
        return texts;
    }
    bool unitTookConfiguration() const { return std::filesystem::exists(program->path("tomada.txt").toStdString()); }

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<qxsim::SimProcess> sim;
    std::shared_ptr<int> ends; // transfers the link announced as ended
};

TEST_P(CommDialog, TransmitsTheOpenConfiguration) {
    start({});
    ASSERT_TRUE(dialog().RadioButtonTransmitir->isEnabled());
    // Without the read-back, which the test below covers.
    dialog().CheckBoxVerificar->click();
    bool sawProgress = false;
    connectAndWait(Transmit, [&] {
        sawProgress = QTest::qWaitFor([&] { return dialog().PanelEstado->text().startsWith("Estado : Transmit"); }, 20000);
    });
    EXPECT_TRUE(sawProgress) << dialog().PanelEstado->text().toStdString();
    EXPECT_TRUE(messageTexts().empty());
    const auto taken = loadTextLines(program->path("tomada.txt").toStdString());
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, writeConfiguration(program->doc(), true));
    EXPECT_TRUE(dialog().PanelCaracteres->text().startsWith("Cantidad de caracteres : "));
    EXPECT_EQ(dialog().PanelEstado->text(), "Estado : Transmision finalizada");
}

// With the box ticked a completed transmission is read back: a unit that holds what was sent gives
// "Configuración verificada", one that holds something else the differences in the comparison window.
TEST_P(CommDialog, VerifiesATransmissionByReadingItBack) {
    for (const bool altered : {false, true}) {
        SCOPED_TRACE(altered ? "altered" : "faithful");
        std::vector<std::string> options;
        if (altered) options = {"--alter", "[Claves Usuarios]Usuario3=zzzz"};
        start(options);
        EXPECT_TRUE(dialog().CheckBoxVerificar->isChecked()) << "on until the user changes it";
        std::vector<std::string> rows;
        bool windowShown = false;
        if (altered) {
            ProgramFixture::whenModal([&](QDialog* window) {
                windowShown = window->objectName() == "ComparisonWindow";
                auto* table = window->findChild<QTableWidget*>("TableDiferencias");
                for (int row = 0; table && row < table->rowCount(); ++row) {
                    QStringList cells;
                    for (int column = 0; column < table->columnCount(); ++column)
                        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
                    rows.push_back(cells.join('|').toStdString());
                }
                window->reject();
            });
        }
        dialog().radioButtons[Transmit]->click();
        const int before = *ends;
        dialog().ButtonConectar->click();
        EXPECT_TRUE(waitForTransferEnd(*ends, before, dialog()));
        EXPECT_EQ(windowShown, altered);
        EXPECT_TRUE(unitTookConfiguration());
        if (altered) {
            EXPECT_TRUE(messageTexts().empty());
            EXPECT_EQ(rows, std::vector<std::string>{"[Claves Usuarios]|Usuario3|clave distinta|clave distinta"});
        } else {
            EXPECT_EQ(messageTexts(), std::vector<std::string>{"Configuración verificada"});
        }
        TearDown();
    }
    // The user's choice is remembered for the next time the dialog is shown.
    start({});
    dialog().CheckBoxVerificar->click();
    EXPECT_FALSE(program->settings.verifyAfterTransmit());
    dialog().hide();
    dialog().show();
    EXPECT_FALSE(dialog().CheckBoxVerificar->isChecked());
}

// With "Verificar la recepción" ticked (the default) a configuration is read twice, the "Estado" panel
// saying which reading runs, and stored once both agree; cleared, it is read once. The box sits beside
// "Verificar después de transmitir" and the user's choice is remembered.
TEST_P(CommDialog, ReceivedConfigurationIsStoredOnceTwoReadingsAgree) {
    start({});
    auto* box = dialog().findChild<QCheckBox*>("CheckBoxVerificarRecepcion");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parentWidget(), dialog().CheckBoxVerificar->parentWidget());
    EXPECT_EQ(box->text(), QString::fromUtf8("Verificar la recepción"));
    EXPECT_TRUE(box->isChecked()) << "on until the user changes it";
    QStringList shown; // what the "Estado" panel showed, each time it changed
    int openings = 0;
    QObject watch;
    QObject::connect(&link(), &CommLink::panelChanged, &watch, [&](CommPanel panel) {
        if (panel == CommPanel::Estado) shown << dialog().PanelEstado->text();
    });
    QObject::connect(&link(), &CommLink::connectionChanged, &watch, [&](bool connected) { openings += connected; });
    const QString file = program->path("leida.qxc");
    for (const bool verify : {true, false}) {
        SCOPED_TRACE(verify ? "verified" : "read once");
        shown.clear();
        openings = 0;
        program->files.answers = {FileChoice{file, 1}};
        connectAndWait(ReceiveConfiguration);
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(openings, verify ? 2 : 1);
        EXPECT_EQ(shown.contains("Estado : Segunda lectura..."), verify) << shown.join(" | ").toStdString();
        EXPECT_FALSE(shown.contains("Estado : Tercera lectura..."));
        EXPECT_EQ(dialog().PanelEstado->text(), verify ? "Estado : Lectura verificada" : "Estado : Lectura finalizada");
        const auto lines = loadTextLines(file.toStdString());
        ASSERT_TRUE(lines);
        EXPECT_NE(std::find(lines->begin(), lines->end(), "[Version archivo]"), lines->end());
        std::filesystem::remove(file.toStdString());
        if (verify) {
            box->click();
            EXPECT_FALSE(program->settings.verifyReception());
            EXPECT_TRUE(program->settings.verifyAfterTransmit()) << "the transmission's box is another";
            dialog().hide();
            dialog().show();
            EXPECT_FALSE(box->isChecked());
        }
    }
}

TEST_P(CommDialog, ReceivesConfigurationRecordsAndStateIntoChosenFiles) {
    start({"--records", DORVA_FIXTURES "/records/registros.csv"});
    struct Case {
        Choice choice;
        const char* file;
        const char* expectedLine;
    };
    const Case cases[] = {
        {ReceiveConfiguration, "leida.qxc", "[Version archivo]"},
        {ReceiveRecords, "registros.csv", "[Informacion Sistema]"},
        {ReceiveState, "estado.txt", "Estado=Normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = program->path(c.file);
        // A wrong extension first: refused, and the dialog is shown again.
        program->files.answers = {FileChoice{program->path("mal.doc"), 1}, FileChoice{path, 1}};
        const auto questionsBefore = program->files.questions.size();
        connectAndWait(c.choice);
        ASSERT_EQ(program->messages.shown.size(), 1u);
        EXPECT_EQ(program->messages.shown[0].text, "Extensión de archivo no válida");
        program->messages.shown.clear();
        // The file did not exist: the dialog asked before creating it.
        EXPECT_EQ(program->files.questions.size(), questionsBefore + 2);
        const auto lines = loadTextLines(path.toStdString());
        ASSERT_TRUE(lines);
        EXPECT_NE(std::find(lines->begin(), lines->end(), c.expectedLine), lines->end())
            << lines->size() << " lines; " << dialog().PanelEstado->text().toStdString() << "; "
            << dialog().PanelCaracteres->text().toStdString();
    }
    MessageLog log;
    const auto records = openRecordsFile(program->path("registros.csv").toStdString(), log.sink());
    EXPECT_TRUE(records.valid);
    ASSERT_TRUE(records.records);
    EXPECT_EQ(records.records->size(), 6u);
    EXPECT_TRUE(log.messages.empty());
}

TEST_P(CommDialog, PararStopsATransferUnderWay) {
    // A slow line keeps the configuration stream going long enough to stop it.
    start({"--baud", "1200"});
    connectAndWait(Transmit, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return link().link().outgoingAlive() && link().link().sentCount() > 20; },
                                    20000));
        EXPECT_FALSE(dialog().ButtonConectar->isEnabled());
        EXPECT_TRUE(dialog().ButtonParar->isEnabled());
        EXPECT_FALSE(dialog().GroupBoxComunicacion->isEnabled());
        // The program does not end while connected.
        EXPECT_TRUE(program->main().linkConnected());
        EXPECT_FALSE(program->main().commands().mayEnd());
        EXPECT_EQ(program->messages.shown.back().text, "Comunicación con QX4100 en curso\nno se puede finalizar la aplicación");
        EXPECT_TRUE(program->main().session().isOpen());
        dialog().ButtonParar->click();
    });
    EXPECT_FALSE(unitTookConfiguration());
    EXPECT_TRUE(dialog().ButtonConectar->isEnabled());
    EXPECT_FALSE(dialog().ButtonParar->isEnabled());
    // A stopped transmission never looks finished.
    EXPECT_EQ(dialog().PanelEstado->text().toStdString(), std::string("Estado : ") + kMessageNotConfigured);
    EXPECT_EQ(messageTexts().back(), kMessageNotConfigured);
}

// The choice made stays while the dialog is open: through the save question, a transmission under
// way and its refusal; each opening starts again at "Recibir Configuración". The state panel shows
// the longest state whole, and the dialog keeps its size.
TEST_P(CommDialog, KeepsTheChoiceWhileOpenAndItsSizeBetweenOpenings) {
    start({"--password", scramble("wxyz")});
    QRadioButton* transmit = dialog().radioButtons[Transmit];
    const QSize size = dialog().size();
    QTest::mouseClick(transmit, Qt::LeftButton);
    ASSERT_TRUE(transmit->isChecked());

    // Declining to save keeps the choice and starts nothing.
    program->doc().display.contrast = 60;
    ASSERT_TRUE(program->main().session().isModified());
    program->messages.answers = {MessageAnswer::No};
    QTest::mouseClick(dialog().ButtonConectar, Qt::LeftButton);
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(transmit->isChecked());
    EXPECT_FALSE(link().connected());

    // Saving goes on to the transmission, which the unit refuses.
    program->messages.answers = {MessageAnswer::Yes};
    ProgramFixture::acceptSaveOptions();
    const int before = *ends;
    QTest::mouseClick(dialog().ButtonConectar, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return link().connected(); }, 10000));
    EXPECT_TRUE(transmit->isChecked()) << "while the transmission runs";
    EXPECT_TRUE(waitForTransferEnd(*ends, before, dialog()));
    EXPECT_EQ(messageTexts().back(), kMessageNotConfigured);
    EXPECT_TRUE(transmit->isChecked()) << "after the refusal";

    QLabel* state = dialog().PanelEstado;
    EXPECT_EQ(state->text().toStdString(), std::string("Estado : ") + kMessageNotConfigured);
    const QRect room = state->contentsRect();
    const QRect needed = state->fontMetrics().boundingRect(room, Qt::TextWordWrap, state->text());
    EXPECT_LE(needed.height(), room.height());
    EXPECT_LE(needed.width(), room.width());
    EXPECT_EQ(dialog().size(), size);

    dialog().hide();
    dialog().show();
    EXPECT_TRUE(dialog().radioButtons[ReceiveConfiguration]->isChecked());
    EXPECT_EQ(dialog().size(), size);
}

// A configuration that does not read cleanly is not stored, and the user is offered to receive it
// again: once accepted (the unit sends it damaged again), then declined.
TEST_P(CommDialog, DamagedConfigurationIsOfferedAgain) {
    start({"--alter", "[Ecuaciones Leds]L02=7,0,#;"});
    const QString file = program->path("leida.qxc");
    program->files.answers = {FileChoice{file, 1}};
    program->messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    dialog().radioButtons[ReceiveConfiguration]->click();
    dialog().ButtonConectar->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return program->messages.shown.size() == 2 && link().closed(); }, 60000));
    const std::string offer = "La configuración recibida está dañada\nLínea 3: el valor de la clave 'L02' del grupo "
                              "'[Ecuaciones Leds]' no es un código de ecuación válido\nNo se guardó ningún dato\n"
                              "¿Desea repetir la recepción?";
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{offer, offer}));
    EXPECT_EQ(program->messages.shown.back().buttons, MessageButtons::YesNo);
    EXPECT_FALSE(std::filesystem::exists(file.toStdString()));
    const QString discarded = QString::fromUtf8("Estado : Recepción descartada: línea 3 dañada");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog().PanelEstado->text() == discarded; }, 2000))
        << dialog().PanelEstado->text().toStdString();
}

TEST_P(CommDialog, SilentUnitIsReportedOnce) {
    start({"--silent"});
    program->files.answers = {FileChoice{program->path("estado.txt"), 1}};
    connectAndWait(ReceiveState);
    // Once, followed by the cut reception's message.
    const auto texts = messageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "QX4100 no responde"), 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "QX4100 no responde");
}

// Nothing repeats in an idle program: the 1 ms tick and Timer1 run from the opening of the port
// until the transfer's counters are done, and no window polls. The main window owns every dialog
// and the link, so its QTimer children are all of the program's timers (none uses startTimer).
TEST_P(CommDialog, NoRepeatingTimerRunsUnlessAPortIsOpen) {
    auto running = [this] {
        QStringList names;
        for (const QTimer* timer : program->main().findChildren<QTimer*>())
            if (timer->isActive() && !timer->isSingleShot()) names << timer->objectName();
        names.sort();
        return names;
    };
    start({});
    EXPECT_EQ(running(), QStringList{}) << "a document open and the dialog shown, no port open";
    program->files.answers = {FileChoice{program->path("estado.txt"), 1}};
    QStringList whileOpen;
    connectAndWait(ReceiveState, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return link().connected() && (whileOpen = running()).size() == 2; }, 10000));
    });
    EXPECT_EQ(whileOpen, (QStringList{"Timer1", "WorkThread"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return running().isEmpty(); }, 2000)) << running().join(' ').toStdString();
    EXPECT_TRUE(messageTexts().empty());
}

TEST_P(CommDialog, RefusedPasswordSendsNothing) {
    start({"--password", scramble("wxyz")});
    connectAndWait(Transmit);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"No tiene acceso a la \nunidad QX4100 conectada", kMessageNotConfigured}));
    EXPECT_FALSE(unitTookConfiguration());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CommDialog, ::testing::Values(2, 1),
                         [](const auto& info) { return "Dorva" + std::to_string(info.param); });

} // namespace
} // namespace dorva::ui::test
