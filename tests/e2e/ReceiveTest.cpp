/*
 * Receives each reply kind from the QX4100 simulator and checks what reaches the chosen file. Each
 * test starts the simulator with options that shape its reply and starts a reception into a file
 * in the fixture's folder. It then drives the transfer until the link closes and checks the stored
 * bytes, the messages, the status panel and the outcome. Looping tests call TearDown and SetUp by
 * hand between cases, so each case gets a fresh simulator, link and folder. Files pre-filled with
 * "KEEP" show that a failed reception leaves the chosen file untouched.
 */
#include "TransferFixture.h"

#include "core/fileformat/ConfigWriter.h"
#include "core/fileformat/OpenConfiguration.h"

#include <fstream>

namespace dorva::e2e {
namespace {

class ReceiveTest : public TransferFixture {
protected:
    // prepareReceptionFile must report nothing, and the reception must start, before drive runs
    // with its default 60-second stop.
    void receive(ReceptionKind kind, const std::string& file) {
        ASSERT_FALSE(prepareReceptionFile(kind, file));
        ASSERT_TRUE(supervisor->startReception(kind, file));
        drive();
    }
    // Reads the file as raw bytes so line ends compare exactly; a missing file gives an empty
    // string.
    static std::string bytesOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ReceiveTest, ConfigurationOpensWithTheReaderAndEndsWithTheCompletedTail) {
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        ConfigDocument original(*variant, '.');
        original.location = "BAY 7";
        // The simulator holds the full configuration, but the received file must begin with the
        // device subset followed by a nine-line tail.
        ASSERT_TRUE(saveTextLines(path("unit.qx2"), writeConfiguration(original, false)));
        startUnit({"--config", path("unit.qx2"), "--serial", "8642"}, *variant);
        receive(ReceptionKind::Configuration, path("read.qxc"));
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_TRUE(supervisor->outcome().succeeded());

        const auto lines = loadTextLines(path("read.qxc"));
        ASSERT_TRUE(lines);
        const Lines subset = writeConfiguration(original, true);
        ASSERT_GT(lines->size(), subset.size());
        EXPECT_TRUE(std::equal(subset.begin(), subset.end(), lines->begin())) << "the unit's groups as received";
        // The tail holds the remote access group with the serial passed by --serial, the variant's
        // file version, an empty remote input binding group and two blank lines.
        const Lines tail(lines->end() - 9, lines->end());
        EXPECT_EQ(tail, (Lines{"[Acceso Remoto]", "Nro Serie=8642", "", "[Version archivo]",
                               "Version=" + std::string(variant->versionText), "", "[Vinculacion Entradas Remotas]",
                               "", ""}));

        ConfigDocument reread(*variant, '.');
        MessageLog log;
        // Reopening with the reader confirms the stored file is accepted and keeps the serial and
        // location.
        const OpenedFile opened = openConfiguration(reread, path("read.qxc"), ReadFeedback{log.sink(), {}});
        EXPECT_EQ(opened.result, OpenResult::Opened);
        EXPECT_TRUE(opened.hasSystemInformation);
        EXPECT_EQ(reread.remoteAccess.serialNumber, "8642");
        EXPECT_EQ(reread.location, original.location);
        // Resets folder, simulator and link before the next variant.
        TearDown();
        SetUp();
    }
}

TEST_F(ReceiveTest, RecordsAreStoredLineByLine) {
    // The reply mixes line ends: LF after the column header, a bare CR between the two records and
    // CRLF elsewhere. A description also carries a non-ASCII byte.
    const std::string records =
        "[Informacion Sistema]\r\nNro Serie=77\r\nFecha=01/02/2026\r\nHora=10:00:00\r\n\r\n"
        "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,\n1,01/02/2026,09:00:00,Apertura,0,1.5,2.5,3.5,30,31,32,40,0\r"
        "2,01/02/2026,09:30:00,Se\xF1" "al,3,0,0,0,255,255,255,255,0\r\n\r\n";
    { std::ofstream(path("unit.csv"), std::ios::binary) << records; }
    startUnit({"--records", path("unit.csv")});
    receive(ReceptionKind::Records, path("read.csv"));
    EXPECT_TRUE(supervisor->outcome().succeeded());
    // The stored file is the reply split into lines and rejoined with CRLF, so every line end
    // becomes CRLF and the other bytes are kept.
    EXPECT_EQ(bytesOf(path("read.csv")), joinLinesCrLf(splitLines(records)));
}

TEST_F(ReceiveTest, StateIsStoredAsText) {
    // The option carries a backslash and n between the two lines; the stored file holds them as
    // two CRLF-ended lines.
    startUnit({"--state", "Interruptor=Cerrado\\nAlarmas=2"});
    receive(ReceptionKind::State, path("read.txt"));
    EXPECT_TRUE(supervisor->outcome().succeeded());
    EXPECT_EQ(bytesOf(path("read.txt")), "Interruptor=Cerrado\r\nAlarmas=2\r\n");
    EXPECT_EQ(view.status, "Estado : Lectura finalizada");
}

// What a noisy line alters in a reply of any kind keeps it from being stored; the transfer ends as
// after a stored reply, naming the first line that does not read.
TEST_F(ReceiveTest, DamagedRepliesAreNotStored) {
    struct Case {
        ReceptionKind kind;
        std::vector<std::string> unit;
        const char* file;
        ReplyDamage damage;
    };
    const std::string records = "[Informacion Sistema]\r\nNro Serie=77\r\n\r\n"
                                "Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,\r\n"
                                "1,14/03/2024,08:15:02,Apertura,0,12.5,11.7%,12,35,36,255,40,7A,\r\n\r\n";
    const Case cases[] = {
        {ReceptionKind::Configuration,
         {"--alter", "[Ecuaciones Leds]L02=7,0,#;"},
         "read.qxc",
         {ReplyKind::Configuration, 3,
          "el valor de la clave 'L02' del grupo '[Ecuaciones Leds]' no es un código de ecuación válido"}},
        {ReceptionKind::Records,
         {"--records", path("unit.csv")},
         "read.csv",
         {ReplyKind::Records, 5, "el registro no tiene un número en el campo Is"}},
        {ReceptionKind::State,
         {"--state", "Interruptor=Cerrado\\nSeccionador9Abierto"},
         "read.txt",
         {ReplyKind::State, 2, "la línea no tiene la forma nombre=valor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        { std::ofstream(path("unit.csv"), std::ios::binary) << records; }
        startUnit(c.unit);
        { std::ofstream(path(c.file)) << "KEEP"; }
        receive(c.kind, path(c.file));
        EXPECT_EQ(supervisor->outcome().damage, c.damage);
        EXPECT_FALSE(supervisor->outcome().succeeded());
        EXPECT_EQ(bytesOf(path(c.file)), "KEEP");
        EXPECT_EQ(view.status, "Estado : Recepción descartada: línea " + std::to_string(c.damage.line) + " dañada");
        // Even a discarded reply ends with the host's ETX, as a stored one does.
        EXPECT_TRUE(traced(" Flag ETX enviado hacia QX4100")) << "the transfer ends as after a stored reply";
        TearDown();
        SetUp();
    }
}

TEST_F(ReceiveTest, EndlessStateReplyIsRefusedAtItsLimit) {
    // The simulator never ends its state reply; the reception must refuse it once it passes the
    // reply limit.
    startUnit({"--endless"});
    { std::ofstream(path("read.txt")) << "KEEP"; }
    receive(ReceptionKind::State, path("read.txt"));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{oversizedReplyMessage(ReplyKind::State).text});
    EXPECT_EQ(bytesOf(path("read.txt")), "KEEP");
    EXPECT_FALSE(supervisor->outcome().succeeded());
    EXPECT_EQ(view.status, "Estado : Recepción detenida: no se guardó ningún dato");
}

// The reply is stored, but the unit never answers the ETX that ends it: the wait has its limit.
TEST_F(ReceiveTest, UnansweredEtxAfterAStoredReplyEndsTheTransfer) {
    // The reply is complete, but the unit answers the host's ETX with STX, so the link must close
    // on the answer time-out with one "no responde" message.
    startUnit({"--stx-after-etx"});
    receive(ReceptionKind::State, path("read.txt"));
    EXPECT_EQ(bytesOf(path("read.txt")), "Estado=Normal\r\nInterruptor=Abierto\r\nAlarmas=0\r\n");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"QX4100 no responde"});
    EXPECT_EQ(link->state(), LinkState::Closed);
}

TEST_F(ReceiveTest, SilentUnitIsReportedOnceAndTheLinkCloses) {
    startUnit({"--silent"});
    receive(ReceptionKind::State, path("read.txt"));
    int noAnswer = 0;
    // Counts the no-answer message so a repeated report fails the test.
    for (const auto& text : messageTexts()) noAnswer += text == "QX4100 no responde";
    EXPECT_EQ(noAnswer, 1);
    EXPECT_FALSE(supervisor->outcome().succeeded());
}

TEST_F(ReceiveTest, ReceptionCutBeforeItsEndTellsNothingWasStored) {
    // At 1200 baud the stop at 100 characters comes well before the reply ends.
    startUnit({"--baud", "1200"});
    { std::ofstream(path("read.qxc")) << "KEEP"; }
    ASSERT_FALSE(prepareReceptionFile(ReceptionKind::Configuration, path("read.qxc")));
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::Configuration, path("read.qxc")));
    // Stopped once part of the reply has arrived, far from its end at this speed.
    drive(std::chrono::seconds(60), [&] { return view.characters >= 100; });
    EXPECT_GE(view.characters, 100u);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Recepción interrumpida\nNo se guardó ningún dato"});
    EXPECT_EQ(bytesOf(path("read.qxc")), "KEEP") << "the chosen file is as it was";
    EXPECT_FALSE(supervisor->outcome().succeeded());
    EXPECT_EQ(view.status, "Estado : Recepción detenida: no se guardó ningún dato");
}

} // namespace
} // namespace dorva::e2e
