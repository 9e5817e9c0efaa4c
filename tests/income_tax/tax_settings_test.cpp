/*
 * Enters a year's tax rates and a tax group through their windows, then reads back what was
 * stored, including the keys that the clerk never types.
 */
#include "income_tax/income_tax.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using TaxSettings = WindowTest;

TEST_F(TaxSettings, OfTheNextYearHaveOneRateMoreThanLimits) {
    given("delete from PY_TaxSetup; insert into PY_TaxSetup (YearID) values (2008)");
    Clerk clerk{TPYTaxSetup};
    clerk.key(Keystroke::Insert);
    clerk.type("Personal Relief:", "54000000");
    EXPECT_FALSE(clerk.canUse("Tax Rate 1:"));
    // Fields open only up to the chosen range. Three limits need four rates, the fourth for income
    // above the third limit.
    clerk.choose("Tax Limit Range:", "3");
    clerk.type("Tax Limit 3:", "500000000");
    clerk.type("Tax Rate 4:", "30");
    EXPECT_FALSE(clerk.canUse("Tax Limit 4:") || clerk.canUse("Tax Rate 5:"));
    // No year was typed: 2009 follows from 2008, the only year in the table.
    clerk.press("OK");
    EXPECT_EQ(textOf({"select TaxFreeS, Tax_Limit3, Tax_Rate4 from PY_TaxSetup where YearID = 2009"}),
              "54000000|500000000|30");
}

TEST_F(TaxSettings, NumberANewGroup) {
    Clerk clerk{TPYTaxGroup};
    clerk.key(Keystroke::Insert);
    clerk.type("Description:", "Expatriates");
    clerk.choose("Tax Type:", "PPh Pasal 26");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select TaxGroupID, PPH from PY_TaxGroup where Description = 'Expatriates'"}), "11|3");
}

} // namespace
} // namespace qarmo
