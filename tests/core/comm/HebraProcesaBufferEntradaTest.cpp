#include "LinkFixture.h"

#include "core/comm/HebraProcesaBufferEntrada.h"
#include "core/fileformat/ConfigWriter.h"
#include "core/text/Cp1252.h"

#include <filesystem>

namespace dorva {
namespace {

// The processor on a link whose threads do not run: the test plays the receive thread, feeding the
// receive ring as fast as the processor empties it.
class HebraProcesaBufferEntradaTest : public testing::LinkFixture {
protected:
    void TearDown() override {
        // The link, and with it the processor, ends before its file goes.
        LinkFixture::TearDown();
        std::filesystem::remove(file);
    }
    // Feeds `bytes` in ring-sized chunks until all went or the processor stopped taking them.
    void feed(const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            if (!waitFor([&] { return link->receiveRingEmpty() || !link->incomingAlive(); })) return;
            if (!link->incomingAlive() || link->ending()) return;
            const std::size_t n = std::min<std::size_t>(90, bytes.size() - at);
            link->classifyReceived(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, n));
            at += n;
        }
    }
    // Opens and closes the link, which clears the ending the last reply asked for.
    bool newSession() {
        if (!link->open(settings)) return false;
        link->requestDisconnect();
        return waitFor([&] {
            link->disconnectStep();
            return link->state() == LinkState::Closed;
        });
    }
    bool processorEnded() {
        return waitFor([&] { return !link->incomingAlive(); });
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : view.messages)
            texts.push_back(m.text);
        return texts;
    }

    std::string file =
        (std::filesystem::temp_directory_path() / ("proc-" + std::to_string(::getpid()) + ".qxc")).string();
};

TEST_F(HebraProcesaBufferEntradaTest, ConfigurationIsStoredOnlyWhenItReadsCleanly) {
    const Variant& variant = Variant::dorva2();
    Lines reply = writeConfiguration(ConfigDocument(variant, '.'), true);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "clean");
        std::filesystem::remove(file);
        Lines lines = reply;
        if (damaged) *std::find(lines.begin(), lines.end(), "Luz=60") = "Luz:60";
        ASSERT_TRUE(HebraProcesaBufferEntrada::startIncoming(*link, ReplyKind::Configuration, file, variant));
        feed(utf8ToCp1252(joinLinesCrLf(lines)) + static_cast<char>(ctl::EOT));
        ASSERT_TRUE(processorEnded());
        EXPECT_TRUE(link->incoming()->finished());
        EXPECT_EQ(link->incoming()->stored(), !damaged);
        EXPECT_EQ(link->incoming()->damage().has_value(), damaged);
        EXPECT_EQ(std::filesystem::exists(file), !damaged);
        // The reply has ended either way: the unit is told so.
        EXPECT_TRUE(link->ending());
        EXPECT_TRUE(traced(" Flag ETX puesto desde fin de hebra de procesamiento de buffer de entrada"));
        // The message is the caller's, who may offer to receive again.
        EXPECT_TRUE(messageTexts().empty());
        ASSERT_TRUE(newSession());
    }
}

// Damage the port flagged (a mark split across two reads, a break, a 0xFF) does not cut the reply
// short: it is collected to its EOT, the unit gets its ETX, and nothing is stored.
TEST_F(HebraProcesaBufferEntradaTest, ReplyTheLineDamagedGoesToItsEndAndIsNotStored) {
    const Variant& variant = Variant::dorva2();
    const std::string configuration =
        utf8ToCp1252(joinLinesCrLf(writeConfiguration(ConfigDocument(variant, '.'), true)));
    const std::string head = configuration.substr(0, 500), tail = configuration.substr(500);
    const std::string mark{'\xFF', '\0'};
    struct Case {
        ReplyKind kind;
        std::string first, second; // two reads
        LineDamage damage;
    };
    const Case cases[] = {
        {ReplyKind::Configuration, head, tail, LineDamage::None},
        {ReplyKind::Configuration, head + '\xFF', '\0' + ('x' + tail), LineDamage::Marked},
        {ReplyKind::State, "Estado=1\r\n" + mark, std::string(1, '\0') + "Alarma=0\r\n", LineDamage::Break},
        {ReplyKind::Records, "1,2,3\r\n\xFF", '\xFF' + std::string("4,5,6\r\n"), LineDamage::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.damage));
        std::filesystem::remove(file);
        testing::LinkProbe::markedLine(*link, true);
        ASSERT_TRUE(HebraProcesaBufferEntrada::startIncoming(*link, c.kind, file, variant));
        feed(c.first);
        feed(c.second + static_cast<char>(ctl::EOT));
        ASSERT_TRUE(processorEnded());
        const bool clean = c.damage == LineDamage::None;
        EXPECT_TRUE(link->incoming()->finished());
        EXPECT_EQ(link->incoming()->lineDamage(), c.damage);
        EXPECT_EQ(link->incoming()->stored(), clean);
        EXPECT_EQ(std::filesystem::exists(file), clean);
        EXPECT_FALSE(link->incoming()->damage().has_value());
        EXPECT_EQ(traced(" Respuesta recibida con bytes dañados en la línea: no se guarda"), !clean);
        EXPECT_TRUE(link->ending());
        EXPECT_TRUE(messageTexts().empty());
        ASSERT_TRUE(newSession());
    }
}

// A reply past its kind's limit ends the transfer with nothing stored; the access reply has the
// smallest limit, so the test stays short.
TEST_F(HebraProcesaBufferEntradaTest, ReplyPastItsLimitIsRefused) {
    // One just within the limit is taken.
    ASSERT_TRUE(HebraProcesaBufferEntrada::startIncoming(*link, ReplyKind::Access, {}, Variant::dorva2()));
    std::string full = "Nro Serie=7\r\n";
    full += std::string(kAccessReplyLimit - full.size(), 'x');
    feed(full + static_cast<char>(ctl::EOT));
    ASSERT_TRUE(processorEnded());
    EXPECT_TRUE(link->incoming()->finished());
    EXPECT_EQ(link->incoming()->access().serial, "7");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(link->ending());

    ASSERT_TRUE(HebraProcesaBufferEntrada::startIncoming(*link, ReplyKind::Access, {}, Variant::dorva2()));
    std::string endless;
    while (endless.size() <= kAccessReplyLimit + 200)
        endless += "Relleno=0123456789\r\n";
    feed(endless);
    ASSERT_TRUE(processorEnded());
    EXPECT_FALSE(link->incoming()->finished());
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Respuesta demasiado larga: pasa de 4 KiB\nNo se guardó ningún dato"});
    EXPECT_TRUE(link->ending());
    EXPECT_TRUE(traced(" Flag ETX puesto por respuesta demasiado larga"));
}

} // namespace
} // namespace dorva
