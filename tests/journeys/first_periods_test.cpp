/*
 * Sets up an empty company through the windows alone, in the order in which each step needs the
 * one before: payment periods, the current period, a component name, then a profile that uses it.
 * The final query checks that the profile reached both periods.
 */
#include "additions_deductions/additions_deductions.h"
#include "payroll/payroll.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using NewCompany = WindowTest;

// Expects the clerk to be on the period list. Only the year and month of the day matter: the
// period runs from the first of that month to its last day, which is also the payday.
void addMonthlyPeriod(Clerk& clerk, const std::string& description, Date day) {
    const std::string payday = day.endOfMonth().text();
    clerk.press("Insert");
    clerk.type("Payment Date:", payday);
    clerk.type("Description:", description);
    clerk.type("Journal Date:", payday);
    clerk.lookUp("Rate ID:");
    clerk.press("Select");
    clerk.tick("Monthly");
    clerk.type("PMP:MDate1", Date{day.year(), day.month(), 1}.text());
    clerk.type("PMP:MDate2", payday);
    clerk.choose("Annual Bonus:", "Fixed");
    clerk.press("OK");
}

TEST_F(NewCompany, GetsItsFirstPeriodsAndProfileThroughTheWindowsAlone) {
    Clerk periods{TPYPaymentPeriod};
    addMonthlyPeriod(periods, "This month", Date::today());
    addMonthlyPeriod(periods, "Next month", Date::today().plusMonths(1));

    Clerk changer{ChangePmtPeriod};
    changer.choose("Current Payment Period:", "This month");
    changer.press("OK");

    Clerk names{TPYADName};
    names.press("Insert");
    names.type("Name:", "Medical claims");
    names.press("OK");

    Clerk profiles{TPYADProfile};
    profiles.press("Insert");
    profiles.type("Profile ID:", "STAFF");
    profiles.press("OK");
    profiles.press("ADD");
    // The number 1 belongs to "Medical claims", the first name entered above.
    profiles.type("A/D No:", "1");
    profiles.choose("Value Formula:", "User Entry");
    profiles.tick("Use Limit");
    profiles.choose("Limit Type:", "Annual");
    profiles.type("Limit Default:", "2000000");
    profiles.tick("GL");
    profiles.type("GL Account:", "8");
    profiles.press("OK");
    // Choosing the other period raises a question, and "Yes" carries the profile's line over to
    // period 2.
    profiles.choose("Payment Period ID :", "2");
    profiles.press("Yes");

    EXPECT_EQ(textOf({"select PmtID, ADName, LimitDefault, GL_Account from PY_ADProfileDtl order by 1"}),
              "1|Medical claims|2000000|8\n2|Medical claims|2000000|8");
}

} // namespace
} // namespace qarmo
