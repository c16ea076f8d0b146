#include "LinkFixture.h"

#include "core/comm/HebraBufferSalida.h"

namespace dorva {
namespace {

// The stream on a link whose threads do not run: what it queues stays in the transmit ring.
class HebraBufferSalidaTest : public testing::LinkFixture {
protected:
    std::string transmitted() {
        std::string bytes;
        while (const auto b = testing::LinkProbe::transmitRing(*link).pop()) bytes.push_back(static_cast<char>(*b));
        return bytes;
    }
    std::string received() {
        std::string bytes;
        while (const auto b = testing::LinkProbe::receiveRing(*link).pop()) bytes.push_back(static_cast<char>(*b));
        return bytes;
    }
    bool streamEnded() {
        return waitFor([&] { return !link->outgoingAlive(); });
    }
};

TEST_F(HebraBufferSalidaTest, TextRequestLeavesTheReplyToTheIncomingProcessor) {
    struct Case {
        std::vector<std::uint8_t> fromUnit;
        bool aborted;
        std::string left;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{'N', 'r', 'o'}, false, "Nro"},           // a quick reply loses nothing
        {{ctl::NAK, 'x'}, true, "x"},               // a NAK in front aborts
        {{'N', ctl::NAK}, false, std::string("N\x15")}, // a NAK after the reply began is the reply's
    };
    for (const auto& c : cases) {
        view.messages.clear();
        link->classifyReceived(c.fromUnit);
        ASSERT_TRUE(HebraBufferSalida::startTextRequest(*link, "Leer Estado\r\n"));
        ASSERT_TRUE(streamEnded());
        EXPECT_EQ(link->outgoing()->aborted(), c.aborted);
        EXPECT_EQ(link->outgoing()->completed(), !c.aborted);
        EXPECT_EQ(received(), c.left);
        EXPECT_EQ(transmitted(), c.aborted ? "" : "Leer Estado\r\n");
        const std::vector<std::string> expected =
            c.aborted ? std::vector<std::string>{"Error en la transmision: Abortada"} : std::vector<std::string>{};
        std::vector<std::string> shown;
        for (const auto& m : view.messages) shown.push_back(m.text);
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(HebraBufferSalidaTest, ConfigurationStreamQueuesOneBlockPerGroupAndCounts) {
    const Lines lines{"[Opciones Bobina]", "Tiempo=10", "", "[Claves]", ""};
    ASSERT_TRUE(HebraBufferSalida::startConfigurationStream(*link, lines));
    ASSERT_TRUE(streamEnded());
    const std::string expected = "[Tamanio]\r\n0013\r\n[Opciones Bobina]\r\n Tiempo=10\r\n\r\n"
                                 "[Tamanio]\r\n0002\r\n[Claves]\r\n \r\n";
    EXPECT_EQ(transmitted(), expected);
    EXPECT_EQ(link->sentCount(), expected.size());
    EXPECT_EQ(link->sendTotal(), 0u);
    EXPECT_TRUE(link->outgoing()->completed());
}

// Once the transfer is ending the stream queues nothing more and ends unfinished.
TEST_F(HebraBufferSalidaTest, StreamEndsUnfinishedOnceAnEtxIsRequested) {
    Lines lines;
    for (int g = 0; g < 20; ++g)
        lines.insert(lines.end(), {"[Grupo" + std::to_string(g) + "]", "Clave=valor", ""});
    ASSERT_TRUE(HebraBufferSalida::startConfigurationStream(*link, lines));
    // Nothing leaves while the link's threads do not run: the ring fills and the stream waits.
    ASSERT_TRUE(waitFor([&] { return testing::LinkProbe::transmitRing(*link).full(); }));
    link->requestEtx(" Flag ETX puesto desde botón parar");
    ASSERT_TRUE(streamEnded());
    EXPECT_FALSE(link->outgoing()->completed());
    EXPECT_EQ(link->sentCount(), ByteRing::kSize - 1);
}

TEST_F(HebraBufferSalidaTest, SecondStreamIsRefusedWhileOneRuns) {
    ASSERT_TRUE(HebraBufferSalida::startTextRequest(*link, "Leer Acceso\r\n"));
    EXPECT_FALSE(HebraBufferSalida::startTextRequest(*link, "Leer Estado\r\n"));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "No se puede transmitir");
    EXPECT_EQ(view.messages[0].icon, MessageIcon::Warning);
    ASSERT_TRUE(streamEnded());
}

} // namespace
} // namespace dorva
