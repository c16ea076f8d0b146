#include "core/comm/ReceptionVerification.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

// A stored reading: a configuration group, then the unit's system information read at `time`.
std::string reading(const std::string& light, const std::string& time = "10:00:00",
                    const std::string& serial = "123456") {
    return "[Opciones]\r\nLuz=" + light + "\r\n\r\n[Informacion Sistema]\r\nNro Serie=" + serial +
           "\r\nFecha=14/12/2026\r\nHora=" + time + "\r\nVersión Software=3.05\r\n\r\n";
}

TEST(ReceptionVerification, ReadingsDecideToStoreReadAgainOrFail) {
    const std::optional<std::string> failed;
    const std::string a = reading("60"), b = reading("61"), c = reading("62");
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> readings;
        ReadingsVerdict verdict;
    };
    const Case cases[] = {
        {"first reading", {a}, ReadingsVerdict::ReadAgain},
        {"first and second alike", {a, a}, ReadingsVerdict::Agreed},
        {"first and second differ", {a, b}, ReadingsVerdict::ReadAgain},
        {"third agrees with the first", {a, b, a}, ReadingsVerdict::Agreed},
        {"third agrees with the second", {a, b, b}, ReadingsVerdict::Agreed},
        {"all three differ", {a, b, c}, ReadingsVerdict::Differed},
        {"first fails", {failed}, ReadingsVerdict::Failed},
        {"second fails", {a, failed}, ReadingsVerdict::Failed},
        {"third fails", {a, b, failed}, ReadingsVerdict::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judgeReadings(c.readings), c.verdict);
    }
}

// The unit reports when it was read: readings a second apart hold the same configuration. Any other
// difference, in the system information too, counts.
TEST(ReceptionVerification, ReadingsAgreeButForTheirDateAndTime) {
    EXPECT_TRUE(sameReading(reading("60", "10:00:00"), reading("60", "10:00:07")));
    std::string otherDay = reading("60");
    otherDay.replace(otherDay.find("14/12"), 5, "15/12");
    EXPECT_TRUE(sameReading(reading("60"), otherDay));

    EXPECT_FALSE(sameReading(reading("60"), reading("61")));
    EXPECT_FALSE(sameReading(reading("60"), reading("60", "10:00:00", "123457")));
    // "Hora" outside the system information is the configuration's own.
    EXPECT_FALSE(sameReading("[Opciones]\r\nHora=1\r\n\r\n", "[Opciones]\r\nHora=2\r\n\r\n"));
    // A line missing or added is no clock.
    EXPECT_FALSE(sameReading(reading("60"), reading("60") + "[Otro]\r\n\r\n"));
}

} // namespace
} // namespace dorva
