/*
 * Drives the windows for additions, deductions and annual bonuses through a scripted Clerk, then
 * checks both what they show and what the tables hold. The fixture builds the company and signs
 * ANI in before each test; most tests then call givenJanuary for entries and a payroll. Windows
 * take their context from the session in Glo and from buffers such as PAPY, so these are set
 * before a form opens. Entries change the pay only once ANI and BUDI have both approved them,
 * unless a test lowers that number.
 */
#include "additions_deductions/additions_deductions.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollDtl.h"
#include "tables/routine_codes.h"

namespace qarmo {
namespace {

/// E1 earns 10,000,000: (10,000,000 - 500,000) x 12 - 54,000,000 = 60,000,000 a year, which fills the 5 % bracket.
/// His tax is 250,000 a month, and whatever comes on top bears 15 %. E2 earns 3,000,000. E3 is hidden from everybody.
/// A1 is entered by hand up to 1,000,000 (E2: 200,000), D1 without a limit, and A2 is the bonus, up to 8,000,000.
class ADPayroll : public WindowTest {
protected:
    // Level 9 is created before E3 names it. The limit of E2 is put in after the employees, once
    // PY_EmpDtl has been emptied, so it is the only row there and E1 falls back on the limits of
    // the components.
    ADPayroll() {
        givenCompany();
        givenTwoApprovers();
        givenComponent("A", 1, "ValueFormula = 99, Taxable = 1, UseLimit = 1, LimitType = 3, LimitDefault = 1000000");
        givenComponent("A", 2, "ValueFormula = 97, Taxable = 1, UseLimit = 1, LimitType = 3, LimitDefault = 8000000");
        givenComponent("D", 1, "ValueFormula = 99");
        given("insert into PY_SecurityLvl (ID) values (9)");
        givenEmployee("E1", 10'000'000, "EmpName = 'Wati'");
        givenEmployee("E2", 3'000'000, "EmpName = 'Agus'");
        givenEmployee("E3", 3'000'000, "SecurityLvlID = 9");
        given(R"(delete from PY_EmpDtl;
                 insert into PY_EmpDtl (EmpID, AD_, ADNo, PmtID, LimitValue) values ('E2', 'A', 1, 1, 200000))");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        signIn("ANI");
    }

    // Takes the login first, because grant names no login and works for whoever is signed in. The
    // three lists also need the right to change; the forms and processes are granted without
    // naming one.
    static void signIn(const std::string& login) {
        signInAs(login);
        for (const char* list : {"TPYADPayroll", "TPYADPayroll2", "TPYAnnualBonus"})
            grant(list, {"Change"});
        for (const char* other :
             {"FPYADPayroll", "FPYADPayroll2", "FPYChangeADPayroll", "TPYProcessADPayroll", "TPYProcessUEntAnnBonus"})
            grant(other);
        grant("FPYPayroll", {"Base Pay"}); // which shows the annual bonus
    }

    // The range includes E3, yet only E1 and E2 get headers, each with one entry for A1, A2 and D1
    // at zero. The payroll is created afterwards, while nothing is approved, so it starts without
    // any of these amounts.
    static void givenJanuary() {
        callRoutine("PY_CreateADPYEmpAll", "E1", "E3", "2026-01-01", "2026-01-31", "ANI", ADPayrollMode::AddMissing);
        createPayroll(1);
    }

    // Approves in the table itself, past the windows, for all approvers and payment periods of the
    // employee. Tests use it to play a colleague who approves while a window is open.
    static void approveEntries(const char* employee) {
        execute({"update PY_ADPayrollApproval set Approved = 1 where EmpID = ?", employee});
    }

    // Wraps a form so that the header of E1 for period 1 is in PAPY by the time it opens. The
    // function pointer is captured by value, so the result may outlive this call.
    static std::function<void()> onE1(void (*form)()) {
        return [form] {
            PAPY.fetch("E1", 1);
            form();
        };
    }

    static void enter(Clerk& clerk, const char* row, const char* amount) {
        clerk.doubleClick(row, "Amount");
        clerk.typeCell(amount);
    }

    // Gives one line per header, ordered by employee and period: "E1|1|500000|0" is E1 in period 1
    // with a control amount of 500,000, not approved. Without headers the text is empty.
    static std::string headers() {
        return textOf({"select EmpID, PmtID, ControlAmt, Approved from PY_ADPayroll order by 1, 2"});
    }

    static constexpr const char* limitIs = "Amount has been exceed limited value|Maximum amount is ";
};

TEST_F(ADPayroll, EntriesAreHeldToTheirLimitsReachThePayrollOnApprovalAndLeaveItOnUnapproval) {
    givenJanuary();
    Clerk clerk{TPYADPayroll};
    clerk.press("User Entry");
    enter(clerk, "Addition 1", "1500000");
    // An amount above the limit is not refused outright: once the message is answered the cell
    // holds the limit, here 1,000,000 in place of 1,500,000. Less the deduction of 1,200,000, that
    // gives the control amount of -200,000.
    EXPECT_EQ(clerk.answer(), limitIs + std::string{"1000000"});
    enter(clerk, "Deduction 1", "1200000");
    EXPECT_EQ(clerk.rows(), (Lines{"A|1|Addition 1|1,000,000.00", "D|1|Deduction 1|1,200,000.00"}));
    EXPECT_EQ(clerk.text("Control Amount:"), "-200,000.00");
    // Cancel closes the window but does not take the cells back. The list later shows 1,000,000 -
    // 1,200,000 + 8,000,000 = 7,800,000, which needs both entries still in place.
    clerk.press("Cancel");

    clerk.press("Annual Bonus");
    EXPECT_EQ(clerk.text("Length of Service:"), "6 years 1 month 0 days");
    clerk.type("Amount:", "9000000");
    EXPECT_EQ(clerk.answer(), limitIs + std::string{"8000000"});
    clerk.press("OK");
    EXPECT_EQ(clerk.rows(), (Lines{"|1|E1|Wati|IDR|7,800,000.00", "|1|E2|Agus|IDR|0.00"}));

    // ANI is the first of two approvers. Her approval already locks the entries against her own
    // changes, but the pay stays at 10,000,000 - 250,000 = 9,750,000.
    clerk.press("Approve");
    EXPECT_FALSE(clerk.canUse("Approve"));
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "9750000");
    clerk.press("User Entry");
    EXPECT_FALSE(clerk.canUse("Edit"));
    clerk.press("OK");
    clerk.press("Annual Bonus");
    EXPECT_FALSE(clerk.canUse("OK"));
    clerk.press("Cancel");

    // Tax: 250,000 + 15 % of 1,000,000 a month + 15 % of the bonus, once.
    signIn("BUDI");
    clerk.doubleClick("Wati");
    clerk.selectRow("BUDI", "Approver ID");
    clerk.press("Approve");
    clerk.press("Cancel");
    // The first column, blank until now, turns to 1 with the second approval. The tax is 250,000 +
    // 150,000 + 1,200,000 = 1,600,000, the deduction not lowering it, and the net pay is
    // 10,000,000 + 7,800,000 - 1,600,000 = 16,200,000.
    EXPECT_EQ(clerk.currentRow(), "1|1|E1|Wati|IDR|7,800,000.00");
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "1600000|16200000");

    clerk.doubleClick("Wati");
    clerk.selectRow("BUDI", "Approver ID");
    // Withdrawing one of the two approvals is enough to take all the entries out of the payroll
    // again.
    clerk.press("Unapprove");
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "250000|9750000");
}

TEST_F(ADPayroll, TheListRefusesAnApprovalThatCouldNotBePaidOrWritten) {
    givenJanuary();
    // Sets up two different failures: the payroll of E1 is approved already, and the constraint
    // makes the database reject any approval of entries. It can be added only because every
    // existing row still has Approved = 0.
    given(R"(update PY_PayrollApproval set Approved = 1 where EmpID = 'E1';
             alter table PY_ADPayrollApproval add constraint broken check (Approved = 0))");
    Clerk clerk{TPYADPayroll};
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Payroll of this transaction have been approved.|Check Payroll!");
    clerk.selectRow("Agus");
    clerk.press("Approve");
    EXPECT_THAT(clerk.answer(), StartsWith("Error on TPYADPayroll - "));

    // Removes the entries behind the back of the list. The first attempt only reports that the
    // document changed; the second works on the fresh state and finds nothing to approve.
    given("delete from PY_ADPayrollDtl where EmpID = 'E2'");
    clerk.press("Approve");
    EXPECT_THAT(clerk.answer(), StartsWith("This document changed after the list was read"));
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Access denied !|Transaction detail is empty.");
    clerk.selectRow("Wati");
    clerk.selectRow("Agus");
    EXPECT_FALSE(clerk.canUse("User Entry") || clerk.canUse("Annual Bonus"));
}

TEST_F(ADPayroll, EntryByComponentChecksEachEmployeesOwnLimit) {
    givenJanuary();
    Clerk clerk{TPYADPayroll2};
    EXPECT_EQ(clerk.rows().size(), 3U);
    clerk.doubleClick("Addition 1");
    enter(clerk, "Wati", "500000");
    enter(clerk, "Agus", "500000");
    // The limit of E2 in PY_EmpDtl goes before that of the component: 500,000 is within the
    // 1,000,000 of A1, and E1 may have it, but E2 is cut to 200,000.
    EXPECT_EQ(clerk.answer(), limitIs + std::string{"200000"});
    EXPECT_EQ(headers(), "E1|1|500000|0\nE2|1|200000|0");

    // An approval stands for the amounts that the approver saw.
    given("update PY_ADPayrollApproval set Approved = 1 where ApproverID = 'ANI'");
    // Changing an amount withdraws the approval given for it. Only the entry of E2 is touched, so
    // the approval of E1 survives.
    enter(clerk, "Agus", "100000");
    EXPECT_EQ(textOf({"select EmpID from PY_ADPayrollApproval where Approved = 1"}), "E1");

    approveEntries("E1");
    clerk.selectRow("Wati");
    EXPECT_FALSE(clerk.canUse("Edit"));
    clerk.press("OK");

    // Uses signInAs with a single grant instead of signIn, so that CLERK may open the list but not
    // the form behind "A/D Payroll".
    signInAs("CLERK");
    grant("TPYADPayroll2");
    clerk.activate();
    clerk.doubleClick("Addition 1");
    EXPECT_FALSE(clerk.canUse("A/D Payroll"));
}

TEST_F(ADPayroll, EntryByComponentKeepsToTheSitesOfTheSession) {
    givenJanuary();
    // Both employees belong to sites that sort before X, so a session running from X to Z finds
    // the component but none of their entries.
    Glo.SiteID1 = "X";
    Glo.SiteID2 = "Z";
    Clerk clerk{TPYADPayroll2};
    clerk.doubleClick("Addition 1");
    EXPECT_EQ(clerk.rows(), Lines{});
}

TEST_F(ADPayroll, ABonusThatWasApprovedMeanwhileIsNotChangedAndTheWindowStays) {
    givenJanuary();
    Clerk clerk{[] { FPYAnnBonus("E1", 1); }};
    clerk.type("Amount:", "5000");
    // The approval arrives between typing and OK, so the form must check again when it saves and
    // not rely on what it read on opening.
    approveEntries("E1");
    clerk.press("OK");
    EXPECT_EQ(
        clerk.answer(),
        "Error - FPYAnnBonus The A/D payroll of employee E1 in payment period 1 is approved and cannot be changed");
    EXPECT_FALSE(clerk.finished());
    // The database guards approved entries as well: even a plain delete fails. Tests that clear
    // the table must first set Approved back to 0.
    EXPECT_THROW(given("delete from PY_ADPayroll"), DatabaseError);
}

TEST_F(ADPayroll, TheFormOfOneUserEntryHoldsItToItsLimit) {
    givenJanuary();
    Clerk clerk{[] {
                    PAPY2.fetch("E2", 1, "A", 1);
                    FPYChangeUserEntry();
                },
                Request::Change};
    EXPECT_EQ(clerk.text("A/D:") + ", " + clerk.text("A/D Name:"), "Addition, Addition 1");
    // One above the limit of 200,000 for E2, the smallest amount that must be cut. Answering the
    // message puts the limit in the field, and OK stores it.
    clerk.type("Amount:", "200001");
    clerk.answer();
    clerk.press("OK");
    EXPECT_EQ(headers(), "E1|1|0|0\nE2|1|200000|0");
}

TEST_F(ADPayroll, AnInsertOnlyEverTouchesItsOwnHeader) {
    callRoutine("PY_CreateADPYEmpAll", "E2", "E2", "2026-01-01", "2026-01-31", "ANI", ADPayrollMode::AddMissing);
    Clerk clerk{FPYADPayroll, Request::Insert};
    clerk.type("Employee ID:", "E2");
    clerk.type("Payment Period ID:", "1");
    // Typing the key of an existing header must not load it into an insert. The form shows no
    // entries and OK does not close it, or a later Cancel could delete a header that it never
    // created.
    EXPECT_EQ(clerk.answer(), "Addition/Deduction payroll for employee 'E2' and payment period 1 already exists");
    EXPECT_EQ(clerk.rows("Amount"), Lines{});
    clerk.press("OK");
    EXPECT_FALSE(clerk.finished());

    // The hidden E3 is treated just like an employee who does not exist: the cursor stays in the
    // field and no name appears beside it, so the form does not give away that he is there.
    for (const char* unknown : {"NOBODY", "E3"}) {
        clerk.type("Employee ID:", unknown);
        EXPECT_EQ(clerk.focus() + clerk.text("Employee ID:") + clerk.besideText("Employee ID:"),
                  std::string{"Employee ID:"} + unknown);
    }
    // The header is written as soon as employee and period are both valid, before OK, because the
    // entries edited next belong to it.
    clerk.type("Employee ID:", "E1");
    clerk.type("Payment Period ID:", "2");
    EXPECT_EQ(headers(), "E1|2|0|0\nE2|1|0|0");

    clerk.press("Edit");
    clerk.type("Amount:", "70000");
    clerk.press("OK");
    clerk.lookUp("Employee ID:");
    clerk.press("Select");
    EXPECT_EQ(clerk.text("Control Amount :"), "70,000.00");

    // As the header is already stored, Cancel has to ask before it undoes the insert. "No" keeps
    // header and entries, "Yes" deletes both; the three entries left at the end are those of E2.
    clerk.press("Cancel");
    clerk.answer("No");
    EXPECT_EQ(headers(), "E1|2|70000|0\nE2|1|0|0");
    clerk.press("Cancel");
    clerk.answer("Yes");
    EXPECT_EQ(headers(), "E2|1|0|0");
    EXPECT_EQ(textOf({"select count(*) from PY_ADPayrollDtl"}), "3");
}

TEST_F(ADPayroll, AnInsertNeedsAnOpenPeriodAndGetsItsApproversOnOk) {
    given("update PY_PmtPeriod set Closed_ = 1 where PmtID = 2");
    Clerk clerk{FPYADPayroll, Request::Insert};
    clerk.type("Employee ID:", "E1");
    clerk.type("Payment Period ID:", "99");
    clerk.press("Exit");
    clerk.type("Payment Period ID:", "2");
    // A closed period is refused before anything is written, so no header is left behind.
    EXPECT_EQ(clerk.answer(), "Error on FPYADPayroll - Payment period 2 is closed");
    EXPECT_EQ(headers(), "");

    clerk.type("Payment Period ID:", "1");
    clerk.press("OK");
    EXPECT_EQ(clerk.response(), Response::Completed);
    EXPECT_EQ(textOf({"select Ccy, ApproverID from PY_ADPayroll join PY_ADPayrollApproval using (EmpID, PmtID)"
                      " order by ApproverNo"}),
              "IDR|ANI\nIDR|BUDI");
}

TEST_F(ADPayroll, OkKeepsAnApprovalGivenInTheFormAndAnApprovedOneIsNotDeleted) {
    givenJanuary();
    // One approval out of two is now enough, so ANI alone brings the header to Approved = 1. OK
    // must then save the form without resetting that.
    given("update KVAPPROVALSETDTL set Partial = 1, Minimal = 1");
    Clerk clerk{onE1(FPYADPayroll), Request::Change};
    EXPECT_FALSE(clerk.canUse("Employee ID:"));
    clerk.press("Approve");
    EXPECT_FALSE(clerk.canUse("Edit"));
    clerk.press("OK");
    EXPECT_EQ(headers(), "E1|1|0|1\nE2|1|0|0");

    Clerk deleting{onE1(FPYADPayroll), Request::Delete};
    EXPECT_EQ(deleting.answer(), "Cannot delete Approved record.");
}

TEST_F(ADPayroll, TheChangeEntryFormEditsOnlyAmountsAndOnlyUntilItsUserApproves) {
    givenJanuary();
    Clerk clerk{onE1(FPYChangeADPayroll), Request::Change};
    enter(clerk, "Deduction 1", "25000");
    EXPECT_EQ(clerk.currentRow("Amount"), "D|1|Deduction 1|25,000.00");
    EXPECT_EQ(clerk.text("Control Amount:"), "-25,000.00");
    clerk.press("Approve");
    EXPECT_FALSE(clerk.canUse("Edit"));
    clerk.press("Unapprove");
    EXPECT_TRUE(clerk.canUse("Edit"));
    clerk.press("OK");
    // Amounts and approvals are stored while the form is open, and it reports Cancelled even after
    // OK.
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

TEST_F(ADPayroll, BulkCreationAddsWithoutAskingAndAsksBeforeItResets) {
    // The two boxes mean opposite things: ticking "Add new component only" avoids a reset, while
    // ticking "Reset" asks for one. tickedResets is the state of the box that makes the process
    // reset, so one script serves both.
    struct Case {
        void (*process)();
        const char* box;
        bool tickedResets;
    };
    for (const auto& [process, box, tickedResets] :
         {Case{TPYProcessADPayroll, "Add new component only", false}, Case{TPYProcessUEntAnnBonus, "Reset", true}}) {
        // process and box are copied by name because, before C++20, a lambda cannot capture
        // structured bindings directly. A null reply means that no question is expected.
        const auto run = [&, process = process, box = box](bool ticked, const char* reply) {
            Clerk clerk{process};
            clerk.type("From Date:", "01-01-2026");
            clerk.type("To Date:", "31-01-2026");
            clerk.tick(box, ticked);
            clerk.press("OK");
            if (reply)
                clerk.answer(reply);
            EXPECT_TRUE(clerk.finished());
        };
        // The approval of E2 left over from the first case has to be lifted first, or the delete
        // would fail. The first run then resets without asking, as there is nothing to lose.
        given("update PY_ADPayrollApproval set Approved = 0; delete from PY_ADPayroll");
        run(tickedResets, nullptr);
        // Leaves each employee with A2 alone, at 500. Adding must bring A1 and D1 back for E1 and
        // keep the 500, giving 3 entries, while the approved E2 stays at 1.
        given("delete from PY_ADPayrollDtl where ADNo = 1; update PY_ADPayrollDtl set Amount_ = 500");
        approveEntries("E2");

        run(tickedResets, "No");
        run(!tickedResets, nullptr);
        EXPECT_EQ(headers(), "E1|1|500|0\nE2|1|500|1");
        EXPECT_EQ(textOf({"select count(*) from PY_ADPayrollDtl group by EmpID order by EmpID"}), "3\n1");
        // A confirmed reset sets E1 to zero but passes over E2, whose entries are approved.
        run(tickedResets, "Yes");
        EXPECT_EQ(headers(), "E1|1|0|0\nE2|1|500|1");
    }
}

TEST_F(ADPayroll, AResetAsksOnlyAboutTheEntriesOfEmployeesWhomTheUserMaySee) {
    // E3 gets his entry by hand, as the bulk routine passes over him. A question here would tell
    // the user that somebody hidden has amounts, and a reset would destroy them.
    given(R"(insert into PY_ADPayroll (EmpID, PmtID) values ('E3', 1);
             insert into PY_ADPayrollDtl (EmpID, ProfileID, PmtID, AD_, ADNo, Amount_) values ('E3', 'STD', 1, 'A', 1, 500))");
    Clerk clerk{TPYProcessUEntAnnBonus};
    clerk.type("To:", "ZZZ");
    clerk.press("Exit");
    clerk.type("From Date:", "01-01-2026");
    clerk.type("To Date:", "31-01-2026");
    clerk.press("OK");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_TRUE(clerk.finished());
    EXPECT_EQ(textOf({"select Amount_ from PY_ADPayrollDtl where EmpID = 'E3'"}), "500");
}

TEST_F(ADPayroll, ATypedBonusIsPaidOnceAndTaxedAsABonus) {
    createPayroll(1);
    EXPECT_EQ(Clerk{TPYAnnualBonus}.rows(), Lines{});
    given("update PY_PmtPeriod set AnnualBonus1_ = 1 where PmtID = 1");
    Clerk clerk{TPYAnnualBonus};
    // Entering the same bonus twice must replace it, not add to it: both times the tax is 250,000
    // + 15 % of 6,000,000 = 1,150,000 and the net pay 16,000,000 - 1,150,000 = 14,850,000.
    for (int time = 0; time < 2; ++time) {
        clerk.doubleClick("Wati");
        EXPECT_EQ(clerk.text("Hire Date:"), "01-01-2020");
        clerk.type("Annual Bonus:", "6000000");
        clerk.press("OK");
        EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "1150000|14850000");
    }

    clerk.doubleClick("Wati");
    clerk.type("Annual Bonus:", "7000000");
    // The payroll is approved while the form is open, so OK is refused and the 6,000,000 saved
    // before stays.
    approvePayroll(1);
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), StartsWith("Error - FPYAnnualBonus The payroll of employee E1"));
    EXPECT_EQ(payrollOf("E1", 1, "Approved, AnnualBonus"), "1|6000000");
}

TEST_F(ADPayroll, AFixedBonusIsPaidOnceBesideAnApprovedEntry) {
    // The limits are switched off in the profile before givenJanuary creates the entries.
    given(R"(update PY_PmtPeriod set AnnualBonus1_ = 2, FixAnnualBonus_ = 1 where PmtID = 1;
             update PY_ADProfileDtl set UseLimit = 0)");
    givenJanuary();
    given("update PY_ADPayrollDtl set Amount_ = 2000000 where AD_ = 'A' and ADNo = 2");
    for (const char* login : {"ANI", "BUDI"})
        execute({"select PY_ADPY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?)", login});
    // The tax above the usual 250,000 is 1,800,000, 15 % of 12,000,000: the fixed bonus of
    // 10,000,000 and the entry of 2,000,000, each counted once. The net pay is 22,000,000 -
    // 2,050,000 = 19,950,000.
    EXPECT_EQ(payrollOf("E1", 1, "TaxAmt, NetPay"), "2050000|19950000");
}

} // namespace
} // namespace qarmo
