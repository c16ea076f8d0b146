/*
 * Exercises the logic behind choosing a serial port, speed, parity and data bits, with no dialog
 * involved. initialChoice builds the starting choice from a settings store and falls back field by
 * field to defaults. leaveListRefusal and closeRefusal decide when typed text is refused.
 * portSettingsOf converts the four texts, and confirmChoice combines these and writes the store
 * only for a usable choice. The port is stored by its text, the other fields by their list
 * position.
 */
#include "core/comm/settings/MemorySettingsStore.h"
#include "core/comm/settings/SerialChoice.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// The first listed port is the fallback whenever no usable port is remembered, as /dev/ttyS0 shows
// in the cases below.
const std::vector<std::string> kPorts{"/dev/ttyS0", "/dev/ttyUSB0"};

// Builds a store holding exactly the given pairs, so each case states only what it remembers.
MemorySettingsStore storeWith(std::initializer_list<std::pair<std::string_view, std::string>> values) {
    MemorySettingsStore store;
    for (const auto& [name, value] : values) store.setValue(name, value);
    return store;
}

TEST(SerialChoice, StartsFromTheRememberedChoiceOrTheDefaults) {
    struct Case {
        const char* what;
        MemorySettingsStore store;
        SerialChoice expected;
    };
    // Stored baud, parity and data bits are list positions: baud 1 gives 1200 and 4 gives 9600;
    // parity 0 gives the blank entry and 2 gives O; data bits 1 gives 7 and 2 gives 8. Each field
    // falls back on its own, so the fourth case keeps its port while baud 7 (past the list),
    // parity -1 and the missing data bits take 57600, E and 8.
    const Case cases[] = {
        {"nothing remembered", {}, {"/dev/ttyS0", "57600", "E", "8"}},
        {"remembered, port present",
         storeWith({{kKeyPort, "/dev/ttyUSB0"}, {kKeyBaud, "4"}, {kKeyParity, "2"}, {kKeyDataBits, "1"}}),
         {"/dev/ttyUSB0", "9600", "O", "7"}},
        {"remembered port gone", storeWith({{kKeyPort, "/dev/ttyACM3"}, {kKeyBaud, "1"}, {kKeyParity, "0"}, {kKeyDataBits, "2"}}),
         {"/dev/ttyS0", "1200", " ", "8"}},
        {"positions missing or unusable", storeWith({{kKeyPort, "/dev/ttyUSB0"}, {kKeyBaud, "7"}, {kKeyParity, "-1"}}),
         {"/dev/ttyUSB0", "57600", "E", "8"}},
        {"positions not numbers", storeWith({{kKeyBaud, "seis"}, {kKeyParity, ""}, {kKeyDataBits, "2x"}}),
         {"/dev/ttyS0", "57600", "E", "8"}},
    };
    // initialChoice returns an optional, and comparing it with a SerialChoice fails when it is
    // empty.
    for (const auto& c : cases) EXPECT_EQ(initialChoice(kPorts, c.store), c.expected) << c.what;
}

// With nothing stored the port list keeps its current text while that port is still present;
// a stored port wins over it.
TEST(SerialChoice, NothingStoredKeepsTheCurrentPort) {
    struct Case {
        const char* what;
        MemorySettingsStore store;
        std::string current;
        std::string expectedPort;
    };
    const Case cases[] = {
        {"current present", {}, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"current gone", {}, "/dev/ttyACM9", "/dev/ttyS0"},
        {"no current text", {}, "", "/dev/ttyS0"},
        {"stored port wins", storeWith({{kKeyPort, "/dev/ttyS0"}}), "/dev/ttyUSB0", "/dev/ttyS0"},
    };
    for (const auto& c : cases) {
        // The third argument is the port text currently shown; it is kept only when no port is
        // stored and the list holds it.
        const auto choice = initialChoice(kPorts, c.store, c.current);
        ASSERT_TRUE(choice) << c.what;
        EXPECT_EQ(choice->port, c.expectedPort) << c.what;
        EXPECT_EQ(choice->baud, "57600") << c.what;
    }
}

TEST(SerialChoice, NoPortMeansNoDialog) {
    EXPECT_FALSE(initialChoice({}, MemorySettingsStore{}));
    EXPECT_EQ(noPortsMessage(),
              (Message{"No existen puertos series disponibles\npara ser utilizados", "Advertencia", MessageIcon::Information}));
    EXPECT_EQ(connectedPortMessage("/dev/ttyUSB0").text, "Comunicación establecida en /dev/ttyUSB0");
    // Ports refused for lack of permission: the same message says how to get it.
    EXPECT_EQ(noPortsMessage("Consejo").text, "No existen puertos series disponibles\npara ser utilizados\n\nConsejo");
}

TEST(SerialChoice, RefusesLeavingAListWithAnUnlistedText) {
    struct Case {
        SerialList list;
        std::string text;
        std::optional<MessageIcon> refusedWith;
    };
    // Every refusal carries the same text and only the icon differs: an unlisted speed warns,
    // while any other unlisted field is an error. Matching is exact, so lowercase e is refused
    // although E is listed.
    const Case cases[] = {
        {SerialList::Baud, "57600", std::nullopt},   {SerialList::Baud, " ", std::nullopt},
        {SerialList::Baud, "115200", MessageIcon::Warning}, {SerialList::Parity, "N", MessageIcon::Error},
        {SerialList::Parity, "e", MessageIcon::Error},      {SerialList::DataBits, "9", MessageIcon::Error},
        {SerialList::Port, "/dev/ttyUSB0", std::nullopt}, {SerialList::Port, "COM1", MessageIcon::Error},
    };
    for (const auto& c : cases) {
        const auto refusal = leaveListRefusal(c.list, kPorts, c.text);
        ASSERT_EQ(refusal.has_value(), c.refusedWith.has_value()) << c.text;
        if (refusal) {
            EXPECT_EQ(*refusal, (Message{"Valor no permitido", "Advertencia", *c.refusedWith})) << c.text;
        }
    }
}

TEST(SerialChoice, ClosesOnlyWithListedTexts) {
    const SerialChoice good{"/dev/ttyUSB0", "19200", "O", "7"};
    EXPECT_FALSE(closeRefusal(kPorts, good));
    EXPECT_FALSE(closeRefusal(kPorts, {"/dev/ttyS0", " ", " ", " "})) << "blank entries are entries";
    // Each of these differs from a good choice in one field only, and that is enough for the
    // warning.
    const SerialChoice bad[] = {
        {"/dev/ttyS9", "19200", "O", "7"}, {"/dev/ttyS0", "300", "O", "7"},
        {"/dev/ttyS0", "19200", "M", "7"}, {"/dev/ttyS0", "19200", "O", ""},
    };
    for (const auto& choice : bad) {
        const auto refusal = closeRefusal(kPorts, choice);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, (Message{"Elija parámetros que figuren\nen las listas", "Advertencia", MessageIcon::Warning}));
    }
    EXPECT_FALSE(closeRefusal({}, bad[0])) << "with no port the dialog may always close";
}

TEST(SerialChoice, BuildsThePortSettings) {
    struct Case {
        SerialChoice choice;
        std::optional<PortSettings> expected;
    };
    // Blank or empty parity becomes N, as does any unknown letter such as X, while E, O and M are
    // kept. A blank speed or data-bit count, or an empty port, gives no settings, and stop bits
    // are 1 in every case. Lists are not checked here, so M converts although closeRefusal refuses
    // it.
    const Case cases[] = {
        {{"/dev/ttyS0", "57600", "E", "8"}, PortSettings{"/dev/ttyS0", 57600, 'E', 8, 1}},
        {{"/dev/ttyS0", "1200", "O", "7"}, PortSettings{"/dev/ttyS0", 1200, 'O', 7, 1}},
        {{"/dev/ttyS0", "9600", " ", "8"}, PortSettings{"/dev/ttyS0", 9600, 'N', 8, 1}},
        {{"/dev/ttyS0", "9600", "", "8"}, PortSettings{"/dev/ttyS0", 9600, 'N', 8, 1}},
        {{"/dev/ttyS0", "9600", "M", "8"}, PortSettings{"/dev/ttyS0", 9600, 'M', 8, 1}},
        {{"/dev/ttyS0", "9600", "X", "8"}, PortSettings{"/dev/ttyS0", 9600, 'N', 8, 1}},
        {{"/dev/ttyS0", " ", "E", "8"}, std::nullopt},
        {{"/dev/ttyS0", "57600", "E", " "}, std::nullopt},
        {{"", "57600", "E", "8"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(portSettingsOf(c.choice), c.expected) << c.choice.baud << c.choice.parity;
}

TEST(SerialChoice, ConfirmingRemembersListPositionsAndReadsBackTheSameChoice) {
    MemorySettingsStore store;
    const SerialChoice choice{"/dev/ttyUSB0", "57600", "E", "8"};
    const auto confirmed = confirmChoice(kPorts, choice, store);
    EXPECT_TRUE(confirmed.communicationEnabled);
    EXPECT_FALSE(confirmed.refusal);
    EXPECT_EQ(confirmed.settings, (PortSettings{"/dev/ttyUSB0", 57600, 'E', 8, 1}));
    EXPECT_EQ(store.value(kKeyPort), "/dev/ttyUSB0");
    // 57600 sits at position 6, E at 1 and 8 at 2, which initialChoice reads back below.
    EXPECT_EQ(store.value(kKeyBaud), "6");
    EXPECT_EQ(store.value(kKeyParity), "1");
    EXPECT_EQ(store.value(kKeyDataBits), "2");
    EXPECT_EQ(initialChoice(kPorts, store), choice);
}

TEST(SerialChoice, ConfirmingAnUnusableChoiceChangesNothing) {
    const SerialChoice unusable[] = {
        {"/dev/ttyS0", " ", "E", "8"},     // blank speed: not a number
        {"/dev/ttyS0", "57600", "E", " "}, // blank data bits
        {"/dev/ttyS0", "300", "E", "8"},   // typed, not listed
    };
    // Each choice gets a fresh store, so exists() proves that a refusal wrote no key. 300 converts
    // to a number, so it is refused only because it is unlisted.
    for (const auto& choice : unusable) {
        MemorySettingsStore store;
        const auto confirmed = confirmChoice(kPorts, choice, store);
        EXPECT_FALSE(confirmed.communicationEnabled) << choice.baud;
        EXPECT_FALSE(confirmed.settings) << choice.baud;
        EXPECT_TRUE(confirmed.refusal) << choice.baud;
        EXPECT_FALSE(store.exists()) << choice.baud;
    }
    MemorySettingsStore store;
    // With no port there is nothing to refuse or remember, and communication stays off.
    const auto noPort = confirmChoice({}, {"", "57600", "E", "8"}, store);
    EXPECT_FALSE(noPort.communicationEnabled);
    EXPECT_FALSE(noPort.refusal);
    EXPECT_FALSE(store.exists());
}

} // namespace
} // namespace dorva
