/*
 * Checks progressTexts, which turns the seconds elapsed and the characters moved into the panel
 * texts, counting eleven bits per character for the speed, using the given separator as the
 * decimal mark, and giving nothing until some time has passed.
 */
#include "core/comm/ProgressText.h"

#include <gtest/gtest.h>

namespace dorva {
namespace {

TEST(ProgressText, PanelsCountElevenBitsPerCharacter) {
    struct Case {
        float elapsed;
        std::uint32_t count;
        bool transmitting;
        char separator;
        const char *tiempo, *velocidad, *caracteres, *restan;
    };
    // Speed is count × 11 / elapsed: 100 characters in 2 s give 1100 / 2 = 550 b/s, and 3 in 1.5 s
    // give 22; 2244669 × 11 / 2 = 12345679.5 passes seven significant digits and so turns to
    // exponent form.
    const Case cases[] = {
        {2.0f, 100, false, ',', "Tiempo : 2s", "Velocidad : 550,00 b/s", "Cantidad de caracteres : 100", nullptr},
        {1.5f, 3, true, '.', "Tiempo : 2s", "Velocidad : 22.00 b/s\r\n", "Cantidad de caracteres : 3", "Restan : 77"},
        {0.25f, 0, false, ',', "Tiempo : 0s", "Velocidad : 0,00 b/s", "Cantidad de caracteres : 0", nullptr},
        // Four significant digits for the time, seven for the speed.
        {9999.0f, 0, false, ',', "Tiempo : 9999s", "Velocidad : 0,00 b/s", "Cantidad de caracteres : 0", nullptr},
        {12346.0f, 0, false, ',', "Tiempo : 1,235E+04s", "Velocidad : 0,00 b/s", "Cantidad de caracteres : 0", nullptr},
        {2.0f, 224467, false, '.', "Tiempo : 2s", "Velocidad : 1234569.00 b/s", "Cantidad de caracteres : 224467",
         nullptr},
        {2.0f, 2244669, false, ',', "Tiempo : 2s", "Velocidad : 1,234568E+07 b/s", "Cantidad de caracteres : 2244669",
         nullptr},
    };
    for (const auto& c : cases) {
        // The 77 is the count still to send; it appears as "Restan" only while transmitting, and
        // in that case the speed text ends with CR LF.
        const auto texts = progressTexts(c.elapsed, c.count, c.transmitting, 77, c.separator);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->tiempo, c.tiempo);
        EXPECT_EQ(texts->velocidad, c.velocidad);
        EXPECT_EQ(texts->caracteres, c.caracteres);
        EXPECT_EQ(texts->restan.has_value(), c.restan != nullptr);
        if (c.restan) {
            EXPECT_EQ(*texts->restan, c.restan);
        }
    }
}

// Zero elapsed time yields no texts at all.
TEST(ProgressText, NothingBeforeTimeHasPassed) { EXPECT_FALSE(progressTexts(0.0f, 10, true, 1, ',')); }

} // namespace
} // namespace dorva
