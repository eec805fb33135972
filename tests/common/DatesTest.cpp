/*
 * Checks the date and time texts. The long date always uses English names whatever the default
 * locale, the time uses a locale's long format with no zone, and the combined text is the two
 * joined by a space. An invalid QDateTime gives empty texts.
 */
#include "common/Dates.h"

#include "TestUtilities.h"

namespace {

// This is an afternoon on a Sunday, so a 12-hour locale shows PM and the weekday name appears in
// the long date.
const QDateTime Sample(QDate(2025, 1, 5), QTime(13, 5, 9));

struct DateCase
{
    const char* name;
    QDate date;
    const char* expected;

    friend void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }
};

class LongDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(LongDateTest, UsesFixedEnglishNames)
{
    // Midnight is given only because a QDateTime needs a time; only the date appears in the long
    // text.
    EXPECT_EQ(LongDateText(QDateTime(GetParam().date, QTime(0, 0))), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LongDateTest,
                         ::testing::Values(DateCase{"january_sunday", QDate(2025, 1, 5), "Sunday, January 5, 2025"},
                                           DateCase{"leap_day", QDate(2024, 2, 29), "Thursday, February 29, 2024"},
                                           DateCase{"new_years_eve", QDate(1999, 12, 31), "Friday, December 31, 1999"},
                                           DateCase{"monday", QDate(2025, 6, 2), "Monday, June 2, 2025"},
                                           DateCase{"saturday", QDate(2025, 11, 1), "Saturday, November 1, 2025"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DatesTest, NamesDoNotFollowTheLocale)
{
    // The earlier default is kept and restored so that later tests do not run in German; EXPECT_EQ
    // does not return on failure, so the restore always runs.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(LongDateText(Sample), QStringLiteral("Sunday, January 5, 2025"));
    QLocale::setDefault(previous);
}

TEST(DatesTest, TimeInTheLocaleLongFormatWithoutZone)
{
    EXPECT_EQ(TimeText(Sample, QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("1:05:09 PM"));
    EXPECT_EQ(TimeText(Sample, QLocale::c()), QStringLiteral("13:05:09"));
    EXPECT_EQ(DateTimeText(Sample, QLocale::c()), QStringLiteral("Sunday, January 5, 2025 13:05:09"));
    // Without a locale, the whole text and its two parts use the same default, so the joined text
    // must equal its pieces.
    EXPECT_EQ(DateTimeText(Sample), LongDateText(Sample) + QLatin1Char(' ') + TimeText(Sample));
}

TEST(DatesTest, InvalidDateTimeGivesEmptyTexts)
{
    EXPECT_EQ(LongDateText(QDateTime()), QString());
    EXPECT_EQ(TimeText(QDateTime()), QString());
    EXPECT_EQ(DateTimeText(QDateTime()), QString());
}

} // namespace
