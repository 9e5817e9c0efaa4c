/*
 * Drives the windows for A/D names and A/D profiles as a clerk would, then reads what was saved,
 * chiefly from PY_ADProfileDtl. A profile's components are kept per payment period, so tests copy
 * one period's components to others and compare the rows. The fixture sets the current period and
 * payment before a test opens its window. Other tests cover what stops a change: a duplicate, a
 * closed period, an approved payroll or A/D payroll.
 */
#include "additions_deductions/additions_deductions.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

class Profiles : public WindowTest {
protected:
    Profiles() {
        givenCompany();
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
    }

    // Names run from A1 to A9 and D1 to D9, so a name tells both the kind and the number of its
    // component.
    static void givenNames() {
        given(
            "insert into PY_ADName select kind, n, kind || n from unnest(array['A', 'D']) kind, generate_series(1, 9) n");
    }
    // Leaves the form open: the caller presses OK or reads a refusal. The formula comes last, so a
    // refusal that it raises is the next answer.
    static void begin(Clerk& clerk, const char* kind, int number, const char* formula) {
        clerk.press("ADD");
        clerk.choose("ADL:AD_", kind);
        clerk.type("A/D No:", std::to_string(number));
        clerk.choose("Value Formula:", formula);
    }
    // A question about overwriting is left for the caller to answer.
    static void copyTo(Clerk& clerk, const char* first, const char* last) {
        clerk.press("Copy Profile Detail");
        clerk.type("To Payment Period ID:", first);
        clerk.type("---", last);
        clerk.press("OK");
    }
    // Rows come sorted by profile, period, kind and number, so the expected text can list them
    // line by line.
    static std::string components(const Sql& columns, const Sql& condition = {"true"}) {
        return textOf(
            {"select ? from PY_ADProfileDtl where ? order by ProfileID, PmtID, AD_, ADNo", columns, condition});
    }
};

TEST_F(Profiles, NamesAreNumberedByKindAndKeepANumberInUse) {
    givenComponent("A", 4);
    Clerk clerk{TPYADName};
    clerk.press("Insert");
    EXPECT_EQ(clerk.text("No:"), "5");
    clerk.type("No:", "4");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "A/D Name already exists");
    clerk.choose("A/D:", "Deduction");
    clerk.type("Name:", "Union fee");
    clerk.press("OK");
    clerk.press("Change");
    clerk.type("No:", "4");
    clerk.press("OK");
    // A4 and D4 can stand side by side: a number has to be unique within its kind only.
    EXPECT_EQ(clerk.currentRow(), "D|4|Union fee");
    // A4 is used by a profile, so neither its kind nor its number may change any more.
    clerk.doubleClick("A");
    EXPECT_FALSE(clerk.canUse("No:") || clerk.canUse("A/D:"));
}

TEST_F(Profiles, AComponentShowsWhatItsFormulaUses) {
    givenNames();
    Clerk clerk{TPYADProfile};
    clerk.press("Insert");
    clerk.type("Profile ID:", "NEW");
    clerk.press("OK");
    // Each list follows the order of the controls in shown below, since erase_if keeps that order
    // and the lists are compared as sequences.
    const std::pair<const char*, Lines> cases[]{
        {"From Master", {"When Formula:", "Default Value:", "Tax Item ID:", "Loan Deductible"}},
        {"Factor of Base Pay", {"When Formula:", "Factor:", "Tax Item ID:", "Loan Deductible"}},
        {"Overtime & Losttime", {"Use Cut Off Date"}},
        {"Daily Rate Employee", {"When Formula:", "Tax Item ID:"}},
        {"Length of Service", {"Default Value:", "Use Cut Off Date", "Tax Item ID:", "Loan Deductible"}},
        {"Leave Substitute", {"Use Limit", "Tax Item ID:"}},
        {"Annual Bonus", {"Use Limit", "Tax Item ID:", "Loan Deductible"}},
        {"Loan Installment", {"Tax Item ID:"}},
        {"User Entry", {"Use Limit", "Tax Item ID:", "Loan Deductible"}}};
    int number = 0;
    for (const auto& [formula, expected] : cases) {
        begin(clerk, "Addition", ++number, formula);
        Lines shown{"When Formula:", "Default Value:", "Factor:",        "Use Cut Off Date",
                    "Use Limit",     "Tax Item ID:",   "Loan Deductible"};
        std::erase_if(shown, [&](const std::string& control) { return !clerk.sees(control); });
        EXPECT_EQ(shown, expected) << formula;
        clerk.press("OK");
    }
    // Reading the copy in period 2 checks the saving and the copying at once. The formulas are
    // stored as codes, From Master as 0 and User Entry as 99, and the annual bonus gets tax item 1
    // without its being chosen here.
    copyTo(clerk, "2", "2");
    EXPECT_EQ(components({"ADName, ValueFormula, TaxItemID"}, {"ProfileID = 'NEW' and PmtID = 2"}),
              "A1|0|0\nA2|1|0\nA3|2|0\nA4|3|0\nA5|4|0\nA6|96|0\nA7|97|1\nA8|98|0\nA9|99|0");
}

TEST_F(Profiles, AComponentOccursOnceAndADeductionKeepsItsTaxItem) {
    givenNames();
    Clerk clerk{TPYADProfile};
    begin(clerk, "Deduction", 1, "Loan Installment");
    // D1 is saved with the first choice, stored as 3; D3 below takes the dash, stored as 4.
    EXPECT_EQ(clerk.choices("Tax Item ID:"), (Lines{"Pension Premium / JHT", "-"}));
    clerk.press("OK");
    begin(clerk, "Deduction", 2, "Loan Installment");
    // The refused formula is not kept: this deduction ends up with 99, User Entry.
    EXPECT_EQ(clerk.answer(), "Deduction Loan Installment Already Exists");
    clerk.type("A/D No:", "1");
    EXPECT_EQ(clerk.answer(), "This A/D Profile Detail Already Exists");
    clerk.tick("Taxable");
    clerk.choose("Tax Item ID:", "-");
    // Number 1 is taken, so the lookup replaces it with 3 before OK.
    clerk.lookUp("A/D No:");
    clerk.doubleClick("D3");
    clerk.press("OK");
    EXPECT_EQ(components({"ADName, ValueFormula, TaxItemID, Taxable"}), "D1|98|3|0\nD3|99|4|0");
}

TEST_F(Profiles, CutOffDatesStartAsTheAccountingPeriodAndMoveWithACopy) {
    givenNames();
    Clerk clerk{TPYADProfile};
    begin(clerk, "Addition", 1, "From Master");
    clerk.choose("When Formula:", "Days Present");
    clerk.tick("Use Cut Off Date");
    // The From Date starts on the first day of the accounting period, 1 January 2026, so this To
    // Date lies before it.
    clerk.type("To Date:", "31-12-2025");
    EXPECT_EQ(clerk.answer(), "From Date must before To Date");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "To Date:");
    clerk.type("To Date:", "31-01-2026");
    clerk.type("From Date:", "21-12-2025");
    clerk.press("OK");
    begin(clerk, "Addition", 2, "Length of Service");
    clerk.tick("Use Cut Off Date");
    clerk.press("OK");
    // Saving A1 again unchanged must not set its dates back to those of the accounting period.
    clerk.doubleClick("A1", "A/D Name");
    clerk.press("OK");

    // The range includes period 1, the source, which stays as it was. In period 2 A1's dates have
    // moved on by a month, 21 December to 21 January and 31 January to 28 February, the end of the
    // shorter month. A2 has no From Date, and its To Date is copied as it stands.
    copyTo(clerk, "1", "2");
    EXPECT_EQ(components({"PmtID, FromDate, ToDate"}),
              "1|2025-12-21|2026-01-31\n1||2026-01-31\n2|2026-01-21|2026-02-28\n2||2026-01-31");
    // Period 2 now has components, so the offer to take over the previous period's is gone.
    clerk.choose("Payment Period ID :", "2");
    EXPECT_FALSE(clerk.sees("Yes"));
}

TEST_F(Profiles, AreCopiedWholeUnderANewIdentifier) {
    givenComponent("A", 1, {"Default_Value = 500, UseCOD_ = 1, ToDate = '2026-01-20'"});
    Clerk clerk{TPYADProfile};
    clerk.press("Copy Profile");
    clerk.type("To New ID:", "STD");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Profile ID STD already exists|Choose another Profile ID");

    // Makes the copy to BAD fail at its components. The profile itself must then not remain
    // either, while TWIN, copied before it, does.
    given("alter table PY_ADProfileDtl add check (ProfileID <> 'BAD')");
    for (const char* copy : {"TWIN", "BAD"}) {
        clerk.press("Copy Profile");
        clerk.type("To New ID:", copy);
        clerk.press("OK");
    }
    clerk.answer();
    EXPECT_EQ(textOf({"select ProfileID, Days_in_a_month from PY_ADProfile order by 1"}), "STD|20\nTWIN|20");
    // The value is copied in period 12 too, but the cut-off flag and its date are not.
    EXPECT_EQ(components({"Default_Value, UseCOD_, ToDate"}, {"ProfileID = 'TWIN' and PmtID = 12"}), "500|0|");
}

TEST_F(Profiles, AreOverwrittenOnlyInOpenPeriodsAndNeverInTheSource) {
    givenComponent("A", 1);
    // Each period's value is its own number, so the values read later show which periods were
    // written over.
    given("update PY_ADProfileDtl set Default_Value = PmtID; update PY_PmtPeriod set Closed_ = 1 where PmtID = 4");
    Clerk clerk{TPYADProfile};
    copyTo(clerk, "1", "4");
    EXPECT_EQ(clerk.answer("Yes"),
              "A/D Profile detail payment period 1 and 4 already exists|Do you want to overwrite?");
    EXPECT_THAT(clerk.answer(), HasSubstr("Payment period 4 has been closed"));
    copyTo(clerk, "1", "2");
    clerk.answer("Yes");
    // The second copy turned 2 into 1. The 3 shows that the first copy, refused for period 4,
    // wrote nothing to the open period 3 either.
    EXPECT_EQ(components({"Default_Value"}, {"PmtID <= 4"}), "1\n1\n3\n4");
}

TEST_F(Profiles, OfferThePreviousPeriodAndRecordWhoTookIt) {
    givenComponent("A", 1);
    given("delete from PY_ADProfileDtl where PmtID in (2, 3)");
    Clerk clerk{TPYADProfile};
    EXPECT_FALSE(clerk.sees("Yes"));
    // Period 2 is empty too, so the offer has to reach back to period 1; the 1 and 3 in the last
    // row below are the source and the target.
    clerk.choose("Payment Period ID :", "3");
    clerk.press("Yes");
    EXPECT_FALSE(clerk.sees("Yes"));
    EXPECT_EQ(clerk.rows("A/D Name").size(), 1U);
    clerk.press("Trial Change A/D Profile");
    EXPECT_THAT(clerk.rows(), testing::ElementsAre(testing::EndsWith("|STD|1|3|boss")));
}

TEST_F(Profiles, AreLockedByApprovals) {
    givenComponent("A", 1, {"ValueFormula = 99"});
    givenEmployee("E1", 5'000'000);
    // Period 1 is locked by an approved A/D payroll with a line for A1, period 2 by the approved
    // payroll created below.
    given("update PY_ADProfileDtl set Print_ = 0 where PmtID = 2;"
          "insert into PY_ADPayroll (EmpID, PmtID) values ('E1', 1);"
          "insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo) values ('E1', 1, 'A', 1);"
          "update PY_ADPayroll set Approved = 1");
    createPayroll(2);
    approvePayroll(2);
    Clerk clerk{TPYADProfile};
    for (const auto& [period, refusal] : {std::pair{"1", "Cannot delete record|Some A/D payroll already exists"},
                                          {"2", "Cannot delete record|Some payroll have been approved"}}) {
        clerk.choose("Payment Period ID :", period);
        clerk.press("Delete#2");
        EXPECT_EQ(clerk.answer(), refusal);
        clerk.press("Edit");
        // The form still opens on a locked component, but cannot be saved.
        EXPECT_FALSE(clerk.canUse("OK"));
        clerk.press("Cancel");
        clerk.answer("Yes");
    }
    // The window is still on period 2 from the loop's last pass.
    clerk.press("ADD");
    EXPECT_EQ(clerk.answer(), "Cannot Insert record|Some payroll have been approved");
    // Taking over the previous period's components would change the locked period as well, so it
    // is refused too.
    clerk.press("Yes");
    EXPECT_THAT(clerk.answer(), StartsWith("Error on TPYADProfile - Payment period 2 has approved payroll"));
}

} // namespace
} // namespace qarmo
