/*
 * Pins down the value types through the text they take and give: decimals that stay exact, dates
 * that know the calendar, and pictures that parse what was typed and format it back. The two
 * picture tests walk tables of cases, and a scoped trace names the case at hand, so that a failure
 * tells which row broke.
 */
#include "platform/values/picture.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace qarmo {
namespace {

TEST(Values, MoneyIsExactAndRoundsHalfAwayFromZero) {
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    // The product has eighteen digits before the point and one after, more than a double could
    // hold, and text() without a number of places drops the trailing zeros.
    EXPECT_EQ((999'999'999'999'999.9999_dec * 1000).text(), "999999999999999999.9");
    EXPECT_EQ((Decimal{5'000'000} / 21).text(4), "238095.2381");
    EXPECT_EQ((2.5_dec).rounded(0), 3);
    EXPECT_EQ((-2.5_dec).rounded(0), -3);
    // -0.004 rounds to zero at two places, and the sign has to go with it: "0.00", not "-0.00".
    EXPECT_EQ((-0.004_dec).text(2), "0.00");
    EXPECT_THROW(Decimal{1} / 0, std::domain_error);
}

TEST(Values, DatesKnowTheCalendar) {
    // The day is cut to the length of the new month: 31 January plus a month is 29 February in a
    // leap year.
    EXPECT_EQ(Date(2024, 1, 31).plusMonths(1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2026, 12, 26).weekday(), 6);
    // 2026 is no leap year. An impossible date turns out empty; it neither throws nor rolls over
    // into March.
    EXPECT_TRUE(Date(2026, 2, 29).empty());
}

TEST(Values, PicturesShowWhatWasTypedOrRefuseIt) {
    const struct {
        const char* picture;
        const char* typed;
        const char* shown; // null: refused
    } cases[]{
        {"@n-25.2", "-1234567.5", "-1,234,567.50"},
        {"@n-25.2", "1,500,000", "1,500,000.00"},
        {"@n-25.2", "1,5", nullptr},
        {"@n-25.2", "1.500.000", nullptr},
        {"@n-25.2", "1.255", nullptr},
        {"@n-25.2", "0.000000001", nullptr}, // a place beyond those that a number holds is a place too
        {"@n-25.2", "5.000000001", nullptr},
        {"@n-25.2", "5.000000000", "5.00"},
        {"@n-19.8", "1.000000001", nullptr},
        {"@n-19.8", "1.00000001", "1.00000001"},
        {"@n3", "7.0000000001", nullptr},
        {"@n3", "7.000", "7"},
        {"@n7.2", "-1", nullptr},
        {"@n3", "1000", nullptr},
        {"@n_4", "2026", "2026"},
        {"@n05", "42", "00042"},
        {"@d6-", "01022026", "01-02-2026"},
        {"@d6", "2026-02-01", "01/02/2026"},
        {"@D10-", "1-2-1985", "1985-02-01"},
        {"@d6-", "31-04-2026", nullptr},
        {"@d6-", "1-3-26", "01-03-2026"},
        {"@d6-", "01-01-0001", nullptr}, // a year of four digits is never widened
        {"@d6-", "01010001", nullptr},
        {"@d6-", "0001-01-01", nullptr},
        {"@d6-", "01-01-1801", "01-01-1801"},
        {"@d6-", "01-01-1800", nullptr},
        {"@d6-", "01-01-099", nullptr},
        {"@d6-", "", ""},
        {"@t3", "0:00", "12:00AM"},
        {"@t3", "1730", "05:30PM"},
        {"@t4", "12:05am", "00:05:00"},
        {"@t3", "25:00", nullptr},
        {"@t3", "", ""},
        {"@s3", "Zéé", "Zéé"},
        {"@s3", "Four", nullptr},
    };
    for (const auto& [text, typed, shown] : cases) {
        SCOPED_TRACE(std::string{text} + ' ' + typed);
        const Picture picture{text};
        // The shown text comes from the parsed value, not from the typed characters: "1-2-1985" is
        // read day first and then shown year first by @D10-, as "1985-02-01".
        if (shown)
            EXPECT_EQ(picture.format(picture.parse(typed)), shown);
        else
            EXPECT_THROW((void)picture.parse(typed), InvalidEntry);
    }
}

TEST(Values, ARefusedNumberIsShownTheFormOfTheField) {
    const struct {
        const char* picture;
        const char* example;
    } cases[]{
        {"@n_4", "Type it as 1500 or 1,500."},
        {"@n-25.2", "Type it as 1500000.50 or 1,500,000.50."},
    };
    for (const auto& [text, example] : cases) {
        SCOPED_TRACE(text);
        // The wording of the exception matters here, which EXPECT_THROW would not show.
        // ADD_FAILURE is reached only when parse() returns.
        try {
            (void)Picture{text}.parse("E00003");
            ADD_FAILURE() << "a code was taken for a number";
        } catch (const InvalidEntry& refused) {
            EXPECT_THAT(refused.what(), testing::EndsWith(example));
        }
    }
}

} // namespace
} // namespace qarmo
