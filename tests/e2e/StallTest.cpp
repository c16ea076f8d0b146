#include "TransferFixture.h"

#include "core/fileformat/ConfigWriter.h"

#include <fstream>

namespace dorva::e2e {
namespace {

// A unit that misbehaves mid-transfer: every case must end within its limit, store nothing, leave
// the chosen file as it was and leave no thread of the link running (the fixture checks the last).
class StallTest : public TransferFixture {
protected:
    // Short, yet long enough that a loaded machine starving the simulator for a moment does not
    // look like a stalled unit.
    static TransferSettings quickLimits() {
        TransferSettings settings;
        settings.noProgressLimit = std::chrono::seconds(3);
        settings.confirmationLimit = std::chrono::seconds(2);
        return settings;
    }
    static std::string bytesOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int shown(const std::string& text) const {
        int n = 0;
        for (const auto& t : messageTexts()) n += t == text;
        return n;
    }
};

TEST_F(StallTest, ReplyWithoutItsEotEndsAtTheNoProgressLimitAndKeepsTheFile) {
    { std::ofstream(path("read.txt")) << "KEEP"; }
    startUnit({"--no-eot"}, Variant::dorva2(), quickLimits());
    ASSERT_FALSE(prepareReceptionFile(ReceptionKind::State, path("read.txt")));
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::State, path("read.txt")));
    // Well inside the drive's own limit: only the no-progress limit can end it.
    drive(std::chrono::seconds(30));
    EXPECT_EQ(shown(kMessageNoAnswer), 1);
    EXPECT_TRUE(traced(" Flag ETX puesto cuando la línea no avanza"));
    EXPECT_EQ(bytesOf(path("read.txt")), "KEEP");
    EXPECT_FALSE(supervisor->outcome().succeeded());
}

TEST_F(StallTest, UnitThatStopsAcknowledgingMidStreamEndsAtTheNoProgressLimit) {
    startUnit({"--no-syn-after", "300", "--received", path("received.txt")}, Variant::dorva2(), quickLimits());
    ASSERT_TRUE(supervisor->startTransmission(writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), true), {}));
    drive(std::chrono::seconds(30));
    EXPECT_EQ(shown(kMessageNoAnswer), 1);
    EXPECT_TRUE(traced(" Flag ETX puesto cuando la línea no avanza"));
    EXPECT_GT(link->sentCount(), 300u) << "stalled in the stream, not before it";
    EXPECT_FALSE(std::filesystem::exists(path("received.txt")));
    EXPECT_FALSE(supervisor->outcome().succeeded());
}

TEST_F(StallTest, UnitThatNeverConfirmsTheOrderIsReportedAndTheLinkCloses) {
    TransferSettings settings = quickLimits();
    settings.noProgressLimit = std::chrono::seconds(10); // only the confirmation limit is at stake here
    startUnit({"--no-confirm", "--received", path("received.txt")}, Variant::dorva2(), settings);
    ASSERT_TRUE(supervisor->startTransmission(writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), true), {}));
    drive(std::chrono::seconds(60));
    EXPECT_TRUE(std::filesystem::exists(path("received.txt"))) << "the whole stream and its order went";
    // The order went, so the unit may hold the configuration or not.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kMessageNotConfirmed, kMessageMaybeConfigured}));
    EXPECT_EQ(view.status, std::string("Estado : ") + kMessageMaybeConfigured);
    EXPECT_FALSE(supervisor->outcome().succeeded());
}

TEST_F(StallTest, UnitAnsweringTheStopWithStxIsGivenUpOnAtTheAnswerTimeout) {
    // Only the answer time-out may end this one: the no-progress limit is out of reach, and the
    // drive fails unless the link closes within ten seconds of the stop.
    TransferSettings settings;
    settings.noProgressLimit = std::chrono::minutes(10);
    startUnit({"--stx-after-etx", "--no-eot"}, Variant::dorva2(), settings);
    { std::ofstream(path("read.txt")) << "KEEP"; }
    ASSERT_TRUE(supervisor->startReception(ReceptionKind::State, path("read.txt")));
    // Stopped at once: the unit answers the ETX with STX instead of ending.
    drive(std::chrono::milliseconds(1), [] { return true; });
    EXPECT_EQ(shown(kMessageNoAnswer), 1);
    EXPECT_EQ(bytesOf(path("read.txt")), "KEEP");
}

} // namespace
} // namespace dorva::e2e
