#include "LinkFixture.h"

#include <regex>

namespace dorva {
namespace {

using testing::LinkFixture;
using testing::LinkProbe;
using Bytes = std::vector<std::uint8_t>;

class SerialLinkTest : public LinkFixture {
protected:
    void classify(const Bytes& bytes) { link->classifyReceived(bytes); }
    Bytes takeAll() {
        Bytes got;
        for (std::uint8_t b = link->takeReceivedByte(); b != ctl::NoByte; b = link->takeReceivedByte()) got.push_back(b);
        return got;
    }
    void openAndTakeStx() {
        ASSERT_TRUE(link->open(settings));
        ASSERT_EQ(unitReceives(), ctl::STX);
    }
    void closeLink() {
        link->requestDisconnect();
        ASSERT_TRUE(waitFor([&] {
            link->disconnectStep();
            return link->state() == LinkState::Closed && !link->disconnectRequested();
        }));
    }
};

TEST_F(SerialLinkTest, ControlCharactersFromTheUnit) {
    struct Case {
        Bytes chunk;
        std::uint8_t lastControl;
        bool permit;
        Bytes data;
        const char* trace;
    };
    const Case cases[] = {
        {{ctl::STX}, last::Answered, false, {}, nullptr},
        {{ctl::ETX}, last::Ended, false, {}, " Flag ETX recibido desde QX4100"},
        {{ctl::DLE}, last::Ended, false, {}, " Flag DLE recibido desde QX4100"},
        {{ctl::ESC}, last::Noise, false, {}, nullptr},
        {{ctl::SYN}, last::None, true, {}, nullptr},
        {{'a', ctl::NUL, ctl::EOT, ctl::NAK}, last::None, false, {'a', ctl::EOT, ctl::NAK}, nullptr},
    };
    for (const auto& c : cases) {
        LinkProbe::lastControl(*link).store(last::None);
        LinkProbe::dataPermit(*link).store(false);
        classify(c.chunk);
        EXPECT_EQ(link->lastControl(), c.lastControl);
        EXPECT_EQ(LinkProbe::dataPermit(*link).load(), c.permit);
        EXPECT_EQ(takeAll(), c.data);
        if (c.trace) {
            EXPECT_TRUE(traced(c.trace)) << c.trace;
        }
    }
}

// The supervisor changes the last control event only by compare-and-swap: an event the receive
// thread stored and the supervisor has not seen yet survives both operations.
TEST_F(SerialLinkTest, AnUnseenControlEventIsNeverOverwritten) {
    struct Case {
        std::uint8_t stored;
        std::uint8_t afterAwait;
        bool waitingTaken; // takeControl(Waiting, None)
    };
    const Case cases[] = {
        {last::None, last::Waiting, true},    {last::Waiting, last::Waiting, true},
        {last::Answered, last::Answered, false}, {last::Ended, last::Ended, false},
        {last::Noise, last::Noise, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        LinkProbe::lastControl(*link).store(c.stored);
        link->awaitAnswer();
        EXPECT_EQ(link->lastControl(), c.afterAwait);
        EXPECT_EQ(link->takeControl(last::Waiting, last::None), c.waitingTaken);
        EXPECT_EQ(link->lastControl(), c.waitingTaken ? last::None : c.stored);
    }
}

TEST_F(SerialLinkTest, EachDataByteIsOwedOneSynUntilTheRingIsNearlyFull) {
    classify(Bytes(97, 'x'));
    EXPECT_TRUE(LinkProbe::synRequest(*link).exchange(false));
    EXPECT_FALSE(LinkProbe::synWithheld(*link).load());
    classify({'y'}); // the 98th byte
    EXPECT_FALSE(LinkProbe::synRequest(*link).load());
    EXPECT_TRUE(LinkProbe::synWithheld(*link).load());
    // Released only once the consumer has found the ring empty, and only once.
    EXPECT_EQ(takeAll().size(), 98u);
    EXPECT_TRUE(LinkProbe::synRequest(*link).exchange(false));
    EXPECT_EQ(link->takeReceivedByte(), ctl::NoByte);
    EXPECT_FALSE(LinkProbe::synRequest(*link).load());
    EXPECT_TRUE(traced(" Habilito envío de SYN"));
}

TEST_F(SerialLinkTest, FullRingDropsTheRestOfTheChunk) {
    Bytes chunk(100, 'z');
    chunk[99] = 'w';
    classify(chunk);
    EXPECT_TRUE(traced(" Buffer de lectura lleno"));
    const Bytes got = takeAll();
    EXPECT_EQ(got, Bytes(99, 'z'));
}

// The unit never sends 0xFF: one that comes is damage, with parity checked (the port doubles it) or
// not. It is counted and acknowledged like the byte the unit sent, never taken for an empty ring.
TEST_F(SerialLinkTest, A0xFFFromTheUnitIsDamageWithOrWithoutParity) {
    for (const char parity : {'E', 'N'}) {
        SCOPED_TRACE(parity);
        settings.parity = parity;
        openAndTakeStx();
        // The unit sends each byte once the last one is acknowledged.
        for (const std::uint8_t byte : Bytes{'a', 0xFF, 'b'}) {
            unitSends({byte});
            EXPECT_EQ(unitReceives(), ctl::SYN) << int(byte);
        }
        EXPECT_TRUE(waitFor([&] { return !link->receiveRingEmpty() && link->lineDamageCount() == 1; }));
        EXPECT_EQ(takeAll(), (Bytes{'a', 'b'}));
        EXPECT_EQ(link->lastLineDamage(), LineDamage::Invalid);
        EXPECT_TRUE(traced(" Byte dañado en la línea: carácter 0xFF en la línea, que el equipo no envía"));
        closeLink();
    }
}

TEST_F(SerialLinkTest, QueueBytesStopsAtTheFirstThatDoesNotFit) {
    std::size_t queued = 0;
    EXPECT_TRUE(link->queueBytes(Bytes(60, 'q'), queued));
    EXPECT_EQ(queued, 60u);
    EXPECT_FALSE(link->queueBytes(Bytes(60, 'q'), queued));
    EXPECT_EQ(queued, 39u);
}

TEST_F(SerialLinkTest, TraceLinesCarryTheTimeOfDay) {
    link->trace(" Puerto abierto");
    ASSERT_EQ(traceLines().size(), 1u);
    EXPECT_TRUE(std::regex_match(traceLines()[0], std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d -->  Puerto abierto)")))
        << traceLines()[0];
}

TEST_F(SerialLinkTest, OpenSendsStxAndDataWaitsForSynAfterTheFirstByte) {
    openAndTakeStx();
    EXPECT_EQ(link->state(), LinkState::Open);
    EXPECT_EQ(link->lastControl(), last::Waiting);
    EXPECT_EQ(view.status, "Conectado a " + settings.devicePath + " 57600 E 8");
    std::size_t queued = 0;
    ASSERT_TRUE(link->queueBytes(Bytes{'a', 'b'}, queued));
    EXPECT_EQ(unitReceives(), 'a');
    EXPECT_FALSE(unitReceives(100)) << "the second byte must wait for the unit's SYN";
    unitSends({ctl::SYN});
    EXPECT_EQ(unitReceives(), 'b');
    closeLink();
}

TEST_F(SerialLinkTest, DataFromTheUnitIsAcknowledgedAndEtxGoesOutTraced) {
    openAndTakeStx();
    unitSends({'k'});
    EXPECT_EQ(unitReceives(), ctl::SYN);
    EXPECT_TRUE(waitFor([&] { return link->takeReceivedByte() == 'k'; }));
    link->requestEtx(" Flag ETX puesto desde botón parar");
    EXPECT_EQ(unitReceives(), ctl::ETX);
    EXPECT_TRUE(waitFor([&] { return traced(" Flag ETX enviado hacia QX4100"); }));
    closeLink();
}

// The unit's SYN for the last byte may come after the host's ETX: it must not let the next byte go.
TEST_F(SerialLinkTest, NoDataByteFollowsTheEtx) {
    openAndTakeStx();
    std::size_t queued = 0;
    ASSERT_TRUE(link->queueBytes(Bytes{'a', 'b', 'c'}, queued));
    EXPECT_EQ(unitReceives(), 'a');
    link->requestEtx(" Flag ETX puesto desde botón parar");
    EXPECT_TRUE(link->ending());
    EXPECT_EQ(unitReceives(), ctl::ETX);
    unitSends({ctl::SYN});
    EXPECT_FALSE(unitReceives(300)) << "a queued byte left after the ETX";
    EXPECT_FALSE(link->queueByte('d'));
    EXPECT_TRUE(waitFor([&] { return link->transmitRingEmpty(); }));
    // The unit's data is still acknowledged.
    unitSends({'k'});
    EXPECT_EQ(unitReceives(), ctl::SYN);
    closeLink();
    // A new session sends data again.
    openAndTakeStx();
    EXPECT_FALSE(link->ending());
    EXPECT_TRUE(link->queueByte('e'));
    EXPECT_EQ(unitReceives(), 'e');
    closeLink();
}

TEST_F(SerialLinkTest, ClosingStopsWriterThenReaderThenClosesThePort) {
    openAndTakeStx();
    closeLink();
    EXPECT_FALSE(link->threadsAlive());
    EXPECT_FALSE(link->port().isOpen());
    EXPECT_EQ(view.status, "Desconectado ");
    EXPECT_TRUE(traced(" Puerto cerrado"));
    // The port can be opened again afterwards.
    openAndTakeStx();
    closeLink();
}

TEST_F(SerialLinkTest, PortThatDoesNotOpenLeavesTheLinkClosed) {
    settings.devicePath = "/nonexistent/tty";
    EXPECT_FALSE(link->open(settings));
    EXPECT_EQ(link->state(), LinkState::Closed);
    ASSERT_EQ(view.messages.size(), 1u);
    // The program's own text, then the port and why it did not open.
    EXPECT_EQ(view.messages[0].text, "Error al abrir el puerto de comunicaciones\n/nonexistent/tty: no existe el dispositivo");
    EXPECT_EQ(view.messages[0].icon, MessageIcon::Error);
}

} // namespace
} // namespace dorva
