/*
 * Transmits a default configuration to the QX4100 simulator and checks how the unit took it. Each
 * test writes the device subset and starts a transmission with a RemoteAccess, then drives until
 * the link closes. The --received file, which the simulator writes only when it takes the
 * configuration into use, is the proof of success. Checks cover the messages, the status panel,
 * the outcome and, for cut transfers, the bytes the simulator logged from the host. Looping tests
 * reset the fixture between cases with TearDown and SetUp.
 */
#include "TransferFixture.h"

#include "core/document/KeyScrambling.h"
#include "core/fileformat/ConfigWriter.h"

#include <fstream>

namespace dorva::e2e {
namespace {

class TransmitTest : public TransferFixture {
protected:
    // Transmits a new configuration of `variant` with `access`; the unit writes what it took into use.
    void transmit(const Variant& variant, const RemoteAccess& access, std::vector<std::string> unitOptions,
                  TransferSettings settings = {}) {
        // Appended so every case records what the unit took into use in the fixture's folder.
        unitOptions.insert(unitOptions.end(), {"--received", path("received.txt")});
        startUnit(unitOptions, variant, settings);
        const ConfigDocument doc(variant, '.');
        // Kept in the member so a test can compare it with what the unit stored.
        subset = writeConfiguration(doc, true);
        ASSERT_TRUE(supervisor->startTransmission(subset, access));
        drive();
    }
    // The simulator writes the file only when it takes the configuration into use.
    bool unitTookConfiguration() const { return std::filesystem::exists(path("received.txt")); }

    Lines subset;
};

TEST_F(TransmitTest, UnitStoresExactlyTheDeviceSubsetInBothPrograms) {
    // Both variants must send the same subset the unit stores, line for line.
    for (const Variant* variant : {&Variant::dorva2(), &Variant::dorva1()}) {
        transmit(*variant, RemoteAccess{}, {});
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_TRUE(supervisor->outcome().succeeded());
        EXPECT_EQ(view.status, "Estado : Transmision finalizada");
        const auto received = loadTextLines(path("received.txt"));
        ASSERT_TRUE(received);
        EXPECT_EQ(*received, subset) << variant->programName;
        TearDown();
        SetUp();
    }
}

// In these cases a serial of "0" in the access passes against any unit serial, and an equal serial
// passes. An equal scrambled password passes, empty passes against empty, and the scrambled
// default master password passes against any unit password. A refusal shows its own message
// followed by kMessageNotConfigured.
TEST_F(TransmitTest, SerialNumberAndPasswordChecks) {
    // Both the unit and the access hold scrambled passwords, so equal plain words give equal
    // values.
    const std::string unitPassword = scramble("wxyz");
    struct Case {
        const char* name;
        RemoteAccess access;
        std::string unitSerial, unitPassword;
        const char* refusal; // nullptr: transmitted
    };
    const Case cases[] = {
        {"any unit, same password", {"0", unitPassword}, "123456", unitPassword, nullptr},
        {"same serial", {"555", unitPassword}, "555", unitPassword, nullptr},
        {"empty against empty", {"0", ""}, "1", "", nullptr},
        {"master password", {"0", scramble(kDefaultMasterPassword)}, "1", unitPassword, nullptr},
        {"other serial", {"999", unitPassword}, "123456", unitPassword,
         "El archivo que se está transmitiendo no\ncorresponde a la unidad QX4100 conectada"},
        {"other password", {"0", scramble("abcd")}, "1", unitPassword, "No tiene acceso a la \nunidad QX4100 conectada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        transmit(Variant::dorva2(), c.access, {"--serial", c.unitSerial, "--password", c.unitPassword});
        EXPECT_EQ(unitTookConfiguration(), c.refusal == nullptr);
        EXPECT_EQ(supervisor->outcome().succeeded(), c.refusal == nullptr);
        const std::vector<std::string> expected =
            c.refusal ? std::vector<std::string>{c.refusal, kMessageNotConfigured} : std::vector<std::string>{};
        EXPECT_EQ(messageTexts(), expected);
        TearDown();
        SetUp();
    }
}

// An empty master password setting turns the master password off, so the default one is refused
// against a unit password "wxyz".
TEST_F(TransmitTest, MasterPasswordSettingCanBeChangedOrTurnedOff) {
    TransferSettings off;
    off.masterPassword = "";
    transmit(Variant::dorva2(), {"0", scramble(kDefaultMasterPassword)}, {"--password", scramble("wxyz")}, off);
    EXPECT_FALSE(unitTookConfiguration());
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"No tiene acceso a la \nunidad QX4100 conectada", kMessageNotConfigured}));
}

TEST_F(TransmitTest, UnitEndingWithDleEndsTheTransfer) {
    // The unit ends the exchange with DLE instead of the usual reply; the transfer still succeeds.
    transmit(Variant::dorva2(), RemoteAccess{}, {"--dle"});
    EXPECT_TRUE(unitTookConfiguration());
    EXPECT_TRUE(supervisor->outcome().succeeded());
    EXPECT_TRUE(traced(" Flag DLE recibido desde QX4100"));
}

TEST_F(TransmitTest, NakAbortsTheStreamWithoutTheOrderAndEndsWithEtx) {
    // The unit sends NAK after 300 bytes, which aborts the stream before the order. The host then
    // puts and sends its ETX.
    transmit(Variant::dorva2(), RemoteAccess{}, {"--nak-after", "300"});
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Error en la transmision: Abortada", kMessageNotConfigured}));
    EXPECT_FALSE(unitTookConfiguration());
    EXPECT_FALSE(supervisor->outcome().succeeded());
    EXPECT_TRUE(traced(" Flag ETX puesto cuando la transmision no se completo"));
    EXPECT_TRUE(traced(" Flag ETX enviado hacia QX4100"));
}

TEST_F(TransmitTest, NoiseClosesTheLink) {
    // A noise byte after 40 characters closes the link with the noise message before the
    // not-configured one.
    transmit(Variant::dorva2(), RemoteAccess{}, {"--esc-after", "40"});
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Comunicación interrumpida\nRuido en la línea", kMessageNotConfigured}));
    EXPECT_FALSE(unitTookConfiguration());
}

TEST_F(TransmitTest, StallWithoutSynIsEndedByTheStop) {
    // The unit stops sending SYN after byte 100, so only the stop button can end this transfer
    // before the drive's own limit.
    startUnit({"--no-syn-after", "100", "--received", path("received.txt")});
    ASSERT_TRUE(supervisor->startTransmission(writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), true), {}));
    // Stopped once the stream has reached the byte after which the unit stays silent.
    drive(std::chrono::seconds(60), [&] { return view.characters >= 100; });
    EXPECT_GE(view.characters, 100u);
    EXPECT_FALSE(unitTookConfiguration());
    EXPECT_FALSE(supervisor->outcome().succeeded());
    EXPECT_TRUE(traced(" Flag ETX puesto desde botón parar"));
}

// However the transfer is cut, the unit gets no data byte after the host's ETX (its SYN for the
// last byte may still be on the way), and the transfer says it stopped with the unit unconfigured.
TEST_F(TransmitTest, NothingFollowsTheHostsEtxAndTheStopIsReported) {
    // Parar stops through the drive's lambda. FileClosed calls fileClosed without asking the drive
    // to stop. TimeOut relies on the unit going silent after 300 bytes and the two-second
    // no-progress limit.
    enum class Cut { Parar, FileClosed, TimeOut };
    struct Case {
        const char* name;
        Cut cut;
        std::vector<std::string> unitOptions;
    };
    const Case cases[] = {
        {"Parar", Cut::Parar, {"--baud", "9600"}},
        {"file closed", Cut::FileClosed, {"--baud", "9600"}},
        {"time-out", Cut::TimeOut, {"--no-syn-after", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.unitOptions;
        // --host-bytes makes the simulator log every byte the host sent, so the bytes after the
        // ETX can be checked.
        options.insert(options.end(), {"--received", path("received.txt"), "--host-bytes", path("host.bin")});
        TransferSettings settings;
        settings.noProgressLimit = std::chrono::seconds(2);
        startUnit(options, Variant::dorva2(), settings);
        ASSERT_TRUE(
            supervisor->startTransmission(writeConfiguration(ConfigDocument(Variant::dorva2(), '.'), true), {}));
        bool cut = false;
        drive(std::chrono::seconds(60), [&] {
            // Acts once the host has sent 400 bytes. The cut flag keeps the action to one call,
            // and TimeOut never cuts.
            if (cut || c.cut == Cut::TimeOut || link->sentCount() < 400) return false;
            cut = true;
            if (c.cut == Cut::FileClosed) supervisor->fileClosed();
            return c.cut == Cut::Parar;
        });
        EXPECT_EQ(cut, c.cut != Cut::TimeOut);
        std::ifstream in(path("host.bin"), std::ios::binary);
        const std::string host{std::istreambuf_iterator<char>(in), {}};
        // The first ETX must sit past byte 300; after it, only SYN bytes may appear.
        const auto etx = host.find(static_cast<char>(ctl::ETX));
        ASSERT_NE(etx, std::string::npos);
        EXPECT_GT(etx, 300u) << "cut in the stream";
        EXPECT_EQ(host.find_first_not_of(static_cast<char>(ctl::SYN), etx + 1), std::string::npos)
            << "data after the ETX: " << host.substr(etx + 1);
        EXPECT_FALSE(unitTookConfiguration());
        EXPECT_FALSE(supervisor->outcome().succeeded());
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_EQ(messageTexts().back(), kMessageNotConfigured);
        EXPECT_EQ(view.status, std::string("Estado : ") + kMessageNotConfigured);
        TearDown();
        SetUp();
    }
}

TEST_F(TransmitTest, EndlessAccessReplyEndsTheTransmission) {
    // An access reply that never ends is refused at its limit, and the transmission ends with the
    // unit not configured.
    transmit(Variant::dorva2(), RemoteAccess{}, {"--endless"});
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{oversizedReplyMessage(ReplyKind::Access).text, kMessageNotConfigured}));
    EXPECT_FALSE(unitTookConfiguration());
    EXPECT_FALSE(supervisor->outcome().succeeded());
}

} // namespace
} // namespace dorva::e2e
