/*
 * Runs TransferSupervisor against the fixture's link and a simulated unit. The test calls tick and
 * timerTick itself instead of relying on timers, and reads beeps, messages and panels from the
 * fixture's view. Every test starts a transfer, plays the unit's bytes, and then keeps ticking
 * until the link reports Closed. Covered cases include answer time-outs, the unit's control
 * events, a stop that crosses the unit's ETX, the access request, refused restarts, the
 * no-progress limit, and line damage reported once or discarding a reception.
 */
#include "LinkFixture.h"

#include "core/comm/TransferSupervisor.h"
#include "core/document/KeyScrambling.h"

#include <filesystem>
#include <fstream>

namespace dorva {
namespace {

class TransferSupervisorTest : public testing::LinkFixture {
protected:
    // The supervisor holds the link, so it is built after the fixture has made the link.
    void SetUp() override {
        LinkFixture::SetUp();
        supervisor = std::make_unique<TransferSupervisor>(*link, Variant::dorva2(), TransferSettings{settings});
    }
    void TearDown() override {
        // It is destroyed first, so it never outlives the link it refers to.
        supervisor.reset();
        LinkFixture::TearDown();
    }
    // One 200 ms period's worth of the timer, with ticks around it.
    void timerPeriod() {
        supervisor->tick();
        supervisor->timerTick();
        supervisor->tick();
        ui.drain();
    }
    // Ticks drive the disconnect forward, so they continue until the link is Closed. The result is
    // false if waitFor gives up.
    bool runUntilClosed() {
        return waitFor([&] {
            supervisor->tick();
            return link->state() == LinkState::Closed;
        });
    }
    // Counting exact matches lets tests prove a message appears once and is not repeated.
    int messagesWithText(const std::string& text) const {
        int n = 0;
        for (const auto& m : view.messages) n += m.text == text;
        return n;
    }
    // The per-process name avoids clashes. Tests that create the file also remove it.
    std::string file = (std::filesystem::temp_directory_path() / ("sup-" + std::to_string(::getpid()) + ".txt")).string();
    std::unique_ptr<TransferSupervisor> supervisor;
};

// The time-out is counted in timer periods: ten periods of 200 ms each, two seconds in all. The
// check after closing shows the message is not repeated.
TEST_F(TransferSupervisorTest, UnitThatNeverAnswersIsReportedOnceAndTheLinkCloses) {
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::State, file));
    EXPECT_EQ(supervisor->answerTimeout(), 10);
    for (int i = 0; i < 9; ++i) timerPeriod();
    EXPECT_EQ(messagesWithText("QX4100 no responde"), 0);
    timerPeriod();
    EXPECT_EQ(messagesWithText("QX4100 no responde"), 1);
    EXPECT_TRUE(traced(" Flag ETX puesto cuando vence timeout de conexión o desconexión"));
    ASSERT_TRUE(runUntilClosed());
    EXPECT_EQ(messagesWithText("QX4100 no responde"), 1);
    EXPECT_FALSE(supervisor->outcome().succeeded());
    std::filesystem::remove(file);
}

// STX is an answer and keeps the link open. ETX and DLE close it. ESC closes it and reports noise.
// Each case beeps once.
TEST_F(TransferSupervisorTest, UnitEventsAreAnswered) {
    struct Case {
        std::uint8_t fromUnit;
        int beeps;
        const char* message; // nullptr: none
        bool closes;
    };
    const Case cases[] = {
        {ctl::STX, 1, nullptr, false},
        {ctl::ETX, 1, nullptr, true},
        {ctl::DLE, 1, nullptr, true},
        {ctl::ESC, 1, "Comunicación interrumpida\nRuido en la línea", true},
    };
    for (const auto& c : cases) {
        view = {};
        // Bytes left over from the previous case are discarded, so the next unitReceives sees this
        // session's STX.
        unitDrains();
        ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", "A=1", ""}, RemoteAccess{}));
        ASSERT_EQ(unitReceives(), ctl::STX);
        unitSends({c.fromUnit});
        // tick reads the last control event, so the test waits for the receive thread to record it
        // first.
        ASSERT_TRUE(waitFor([&] { return link->lastControl() != last::Waiting; }));
        supervisor->tick();
        EXPECT_EQ(view.beeps, c.beeps);
        EXPECT_EQ(view.messages.size(), c.message ? 1u : 0u);
        if (c.message && !view.messages.empty()) {
            EXPECT_EQ(view.messages[0].text, c.message);
        }
        EXPECT_EQ(link->disconnectRequested(), c.closes);
        if (!c.closes) {
            supervisor->stop();
            // Stopping places an ETX and lengthens the wait for the unit to twenty periods.
            EXPECT_EQ(supervisor->answerTimeout(), 20);
            EXPECT_TRUE(traced(" Flag ETX puesto desde botón parar"));
            unitSends({ctl::ETX});
        }
        ASSERT_TRUE(runUntilClosed());
        EXPECT_FALSE(link->threadsAlive());
        // The transmission never got under way, and its last word says so.
        ui.drain();
        ASSERT_FALSE(view.messages.empty());
        EXPECT_EQ(view.messages.back().text, kMessageNotConfigured);
        EXPECT_EQ(view.panels[static_cast<int>(CommPanel::Estado)], std::string("Estado : ") + kMessageNotConfigured);
        // A closed link awaits no answer: no late "QX4100 no responde".
        const auto shown = view.messages.size();
        // Twenty-five periods exceed both time-outs, so a count still running after the close
        // would show up here.
        for (int i = 0; i < 25; ++i) timerPeriod();
        EXPECT_EQ(view.messages.size(), shown);
    }
}

// The unit's ETX that arrives just before Parar is not lost to the wait Parar starts: the link
// closes on the next tick, with no answer time-out.
TEST_F(TransferSupervisorTest, UnitEndThatCrossesAStopClosesTheLink) {
    ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", "A=1", ""}, RemoteAccess{}));
    ASSERT_EQ(unitReceives(), ctl::STX);
    unitSends({ctl::ETX});
    ASSERT_TRUE(waitFor([&] { return link->lastControl() == last::Ended; }));
    supervisor->stop();
    // stop leaves the unseen Ended event in place rather than replacing it with its own wait.
    EXPECT_EQ(link->lastControl(), last::Ended);
    supervisor->tick();
    EXPECT_TRUE(link->disconnectRequested());
    ASSERT_TRUE(runUntilClosed());
    EXPECT_EQ(messagesWithText("QX4100 no responde"), 0);
}

TEST_F(TransferSupervisorTest, TransmissionAsksForAccessFirst) {
    ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", ""}, RemoteAccess{}));
    // The first tick sends the access request and moves to waiting, with a twenty-period time-out.
    EXPECT_EQ(supervisor->step(), TransferStep::RequestAccess);
    supervisor->tick();
    EXPECT_EQ(supervisor->step(), TransferStep::AwaitAccess);
    EXPECT_EQ(supervisor->answerTimeout(), 20);
    EXPECT_EQ(link->lastControl(), last::Waiting);
    std::string request;
    // Every byte is acknowledged with SYN so the next one can go out. The session's STX is
    // skipped, and 13 is the request's length.
    while (request.size() < 13) {
        const auto b = unitReceives();
        ASSERT_TRUE(b);
        if (*b != ctl::STX) request.push_back(static_cast<char>(*b));
        unitSends({ctl::SYN});
    }
    EXPECT_EQ(request, "Leer Acceso\r\n");
    supervisor->stop();
    unitSends({ctl::ETX});
    ASSERT_TRUE(runUntilClosed());
}

TEST_F(TransferSupervisorTest, StartsNothingWhileConnected) {
    // While a reception holds the link, both start calls are refused.
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::Records, file));
    EXPECT_FALSE(supervisor->startTransmission({}, RemoteAccess{}));
    EXPECT_FALSE(supervisor->startReception(ReceptionKind::State, file));
    supervisor->stop();
    unitSends({ctl::ETX});
    ASSERT_TRUE(runUntilClosed());
    std::filesystem::remove(file);
}

TEST_F(TransferSupervisorTest, LineThatStopsMovingEndsTheTransferAfterTheNoProgressLimit) {
    TransferSettings quick{settings};
    quick.noProgressLimit = std::chrono::milliseconds(1000); // five timer periods
    supervisor->setSettings(quick);
    { std::ofstream(file) << "KEEP"; }
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::State, file));
    ASSERT_EQ(unitReceives(), ctl::STX);
    // The request's first byte goes out after STX. The SYN lets only one more through, so the line
    // then stalls.
    unitSends({ctl::STX, ctl::SYN}); // answers, lets one byte of the request go, then falls silent
    supervisor->tick();
    ASSERT_EQ(unitReceives(), 'L');
    for (int i = 0; i < 4; ++i) timerPeriod();
    EXPECT_EQ(messagesWithText(kMessageNoAnswer), 0);
    timerPeriod();
    // The fifth period reaches 1000 ms and ends the transfer.
    EXPECT_EQ(messagesWithText(kMessageNoAnswer), 1);
    EXPECT_TRUE(traced(" Flag ETX puesto cuando la línea no avanza"));
    ASSERT_TRUE(runUntilClosed());
    ui.drain();
    EXPECT_EQ(messagesWithText(kMessageNoAnswer), 1);
    EXPECT_FALSE(supervisor->outcome().succeeded());
    std::ifstream in(file);
    // The failed reception leaves the chosen file's bytes unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "KEEP");
    std::filesystem::remove(file);
}

TEST_F(TransferSupervisorTest, NoiseIsReportedOncePerTransfer) {
    ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", "A=1", ""}, RemoteAccess{}));
    ASSERT_EQ(unitReceives(), ctl::STX);
    // Two ESCs in one transfer still produce a single noise message.
    for (int esc = 0; esc < 2; ++esc) {
        unitSends({ctl::ESC});
        ASSERT_TRUE(waitFor([&] { return link->lastControl() == last::Noise; }));
        supervisor->tick();
    }
    ASSERT_TRUE(runUntilClosed());
    EXPECT_EQ(messagesWithText("Comunicación interrumpida\nRuido en la línea"), 1);
}

// Damage the port flagged in what the unit sends ends a transmission as the unit's ESC does. The
// unit writes nothing on the line: the test plays the receive thread, with a byte received with a
// parity error split across two reads.
TEST_F(TransferSupervisorTest, DamageInATransmissionIsHandledAsNoise) {
    using Bytes = std::vector<std::uint8_t>;
    ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", "A=1", ""}, RemoteAccess{}));
    ASSERT_EQ(unitReceives(), ctl::STX);
    // With parity marking, a flagged byte arrives as 0xFF, 0x00 and then the byte, so a lone 0xFF
    // is not yet damage.
    link->classifyReceived(Bytes{0xFF});
    supervisor->tick();
    EXPECT_FALSE(link->disconnectRequested()) << "half a mark is nothing yet";
    // This completes the mark: the STX is damaged, so it counts as noise and not as an answer.
    link->classifyReceived(Bytes{0x00, ctl::STX});
    supervisor->tick();
    EXPECT_EQ(view.beeps, 1) << "the damaged STX is no answer";
    EXPECT_TRUE(link->disconnectRequested());
    EXPECT_EQ(messagesWithText("Comunicación interrumpida\nRuido en la línea"), 1);
    // 0xFF 0xFF is how a marked port passes a real 0xFF. It closes the link without a second noise
    // message.
    link->classifyReceived(Bytes{0xFF, 0xFF});
    ASSERT_TRUE(runUntilClosed());
    EXPECT_EQ(messagesWithText("Comunicación interrumpida\nRuido en la línea"), 1);
    EXPECT_FALSE(supervisor->outcome().succeeded());
    EXPECT_FALSE(discardedReceptionMessage(supervisor->outcome())) << "nothing to receive again";
}

// A reception the line damaged goes on to the reply's end, sends ETX and stores nothing; how it
// ended names the cause. The test plays the unit's side of the receive thread, as above.
TEST_F(TransferSupervisorTest, ReceptionTheLineDamagedIsDiscardedWithItsCause) {
    using Bytes = std::vector<std::uint8_t>;
    { std::ofstream(file) << "KEEP"; }
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::State, file));
    ASSERT_EQ(unitReceives(), ctl::STX);
    // The test plays the unit: STX answers the session, and a SYN acknowledges each request byte.
    link->classifyReceived(Bytes{ctl::STX});
    std::string request;
    ASSERT_TRUE(waitFor([&] {
        supervisor->tick();
        if (const auto b = unitReceives(1)) {
            request.push_back(static_cast<char>(*b));
            link->classifyReceived(Bytes{ctl::SYN});
        }
        return request.size() == 13;
    }));
    EXPECT_EQ(request, "Leer Estado\r\n");
    // The mark 0xFF 0x00 flags the next byte, 'a', as damaged.
    link->classifyReceived(Bytes{'E', 's', 't', 0xFF, 0x00});
    // EOT ends the reply, after which the supervisor sends its ETX.
    link->classifyReceived(Bytes{'a', 'd', 'o', '\r', '\n', ctl::EOT});
    ASSERT_TRUE(waitFor([&] {
        supervisor->tick();
        return link->ending();
    }));
    // The unit's closing ETX is what makes endedByUnit true.
    link->classifyReceived(Bytes{ctl::ETX});
    ASSERT_TRUE(runUntilClosed());
    ui.drain();
    const TransferOutcome outcome = supervisor->outcome();
    EXPECT_TRUE(outcome.endedByUnit);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.lineDamage, LineDamage::Marked);
    EXPECT_EQ(view.panels[static_cast<int>(CommPanel::Estado)],
              "Estado : Recepción descartada: error de paridad o de trama en la línea");
    // The front end shows it, offering to receive again.
    EXPECT_TRUE(view.messages.empty());
    const auto message = discardedReceptionMessage(outcome);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text,
              "La respuesta llegó dañada: error de paridad o de trama en la línea\nNo se guardó ningún dato");
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "KEEP");
    std::filesystem::remove(file);
}

// After a stop, further STX bytes from the unit do not reset the twenty-period time-out.
TEST_F(TransferSupervisorTest, StxAfterAStopDoesNotHoldOffTheAnswerTimeout) {
    ASSERT_TRUE(supervisor->startTransmission({"[Opciones]", "A=1", ""}, RemoteAccess{}));
    ASSERT_EQ(unitReceives(), ctl::STX);
    unitSends({ctl::STX});
    ASSERT_TRUE(waitFor([&] { return link->lastControl() == last::Answered; }));
    supervisor->tick();
    supervisor->stop();
    for (int i = 0; i < 20; ++i) {
        unitSends({ctl::STX});
        ASSERT_TRUE(waitFor([&] { return link->lastControl() == last::Answered; }));
        timerPeriod();
    }
    // Twenty periods have passed, so this tick reports no answer exactly once.
    supervisor->tick();
    EXPECT_EQ(messagesWithText(kMessageNoAnswer), 1);
    ASSERT_TRUE(runUntilClosed());
}

// The defaults are a four-character master password, a ten-second no-progress limit and a
// sixty-second confirmation limit.
TEST(TransferSettings, MasterPasswordIsASettingWithADefault) {
    const TransferSettings settings;
    EXPECT_EQ(settings.masterPassword, kDefaultMasterPassword);
    EXPECT_EQ(std::string(kDefaultMasterPassword).size(), 4u);
    EXPECT_EQ(settings.noProgressLimit, std::chrono::seconds(10));
    EXPECT_EQ(settings.confirmationLimit, std::chrono::seconds(60));
}

} // namespace
} // namespace dorva
