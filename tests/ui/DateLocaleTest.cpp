// The locale of the shown and printed dates: a Spanish system keeps its own regional settings,
// any other gets Qt's Spanish of Spain.

#include "SystemLocale.h"

#include "ui/platform/DateLocale.h"

#include <gtest/gtest.h>

namespace dorva::ui::test {
namespace {

TEST(DateLocale, IsTheSystemsWhenSpanishAndSpanishOtherwise) {
    struct Case {
        QLocale system;
        QLocale expected;
    };
    const Case cases[] = {
        {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Spain)},
        {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Spanish, QLocale::Spain)},
        {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Spanish, QLocale::Spain)},
        {QLocale(QLocale::Spanish, QLocale::Argentina), QLocale(QLocale::Spanish, QLocale::Argentina)},
        {QLocale(QLocale::Spanish, QLocale::Mexico), QLocale(QLocale::Spanish, QLocale::Mexico)},
    };
    for (const auto& c : cases) {
        const SystemLocale locale(c.system);
        EXPECT_EQ(dateLocale(), c.expected) << c.system.name().toStdString();
        const CalendarNames names = dateCalendarNames();
        EXPECT_EQ(names.weekdays[4], "jueves") << c.system.name().toStdString();
        EXPECT_EQ(names.months[1], "febrero") << c.system.name().toStdString();
    }
}

} // namespace
} // namespace dorva::ui::test
