/*
 * Tests ExpandMacros, which rewrites header and footer text in place, replacing ampersand codes
 * with the page number, the page count, the date, the time or both. It also tests ExpandPageTexts,
 * which does the same for each of the six strings of a TPageTexts. The cases fix how paired
 * ampersands, unknown codes and a trailing ampersand are read. The time and date-time expectations
 * come from TimeText and DateTimeText, so they follow those formats rather than a literal string.
 */
#include "printing/PageMacros.h"

#include "common/Dates.h"

#include "TestUtilities.h"

namespace {

// A fixed moment keeps the date and time expansions repeatable.
const QDateTime When(QDate(2025, 1, 5), QTime(14, 3, 9));

struct MacroCase
{
    const char* name;
    QString text;
    int page, pageCount;
    QString expanded;

    friend void PrintTo(const MacroCase& c, std::ostream* os) { *os << c.name; }
};

class ExpandMacrosTest : public ::testing::TestWithParam<MacroCase>
{
};

TEST_P(ExpandMacrosTest, ReplacesTheCodesInPlace)
{
    const MacroCase& c = GetParam();
    QString text = c.text;
    ExpandMacros(text, c.page, c.pageCount, When);
    EXPECT_EQ(text, c.expanded);
}

// Codes are read left to right. In &&&P the first pair becomes one ampersand and the &P after it
// the page, giving &3, while in &&P the pair is consumed and P stays plain. An unknown code such
// as &x is kept as written and reading resumes at its second character, so a code after it still
// expands. P and D work in either case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandMacrosTest,
    ::testing::Values(MacroCase{"page_of_pages", "Page &P of &#", 2, 5, "Page 2 of 5"},
                      MacroCase{"lower_case_codes", "&p/&#", 2, 5, "2/5"},
                      MacroCase{"two_ampersands_make_one", "Fish && Chips", 1, 1, "Fish & Chips"},
                      MacroCase{"an_ampersand_alone", "&", 1, 1, "&"},
                      MacroCase{"an_ampersand_at_the_end", "Fish &", 1, 1, "Fish &"},
                      MacroCase{"not_a_code", "&x", 1, 1, "&x"},
                      MacroCase{"the_character_after_a_non_code_is_read_again", "&&&P", 3, 9, "&3"},
                      MacroCase{"a_non_code_before_a_code", "&x&P", 3, 9, "&x3"},
                      MacroCase{"an_ampersand_before_a_code_letter", "&&P", 3, 9, "&P"},
                      MacroCase{"a_blank_is_not_a_code", "& P", 3, 9, "& P"},
                      MacroCase{"long_date", "&D", 1, 1, "Sunday, January 5, 2025"},
                      MacroCase{"lower_case_date", "&d", 1, 1, "Sunday, January 5, 2025"},
                      MacroCase{"time", "&T", 1, 1, TimeText(When)},
                      MacroCase{"date_and_time", "&w", 1, 1, DateTimeText(When)},
                      MacroCase{"large_numbers", "&P of &#", 123456, 1000000, "123456 of 1000000"},
                      MacroCase{"no_codes", "plain text", 1, 1, "plain text"},
                      MacroCase{"empty", "", 1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExpandPageTextsTest, ExpandsAllSixForThePage)
{
    // Each string is expanded on its own for page 4 of 7, and the empty one stays empty.
    const TPageTexts texts = {"&P", "", "&#", "&&", "&p of &#", "x"};
    const TPageTexts expected = {"4", "", "7", "&", "4 of 7", "x"};
    EXPECT_EQ(ExpandPageTexts(texts, 4, 7, When), expected);
}

} // namespace
