/*
 * Exercises the window that lists what still waits for the signed-in approver, with A/D payrolls
 * on its first tab and payrolls on the second. The fixture creates the payroll of period 1 and
 * signs in as ANI, the first of two approvers, before a Clerk opens the window. Tests then approve
 * rows and compare the stored approvals, the net pay and the details shown beside the list.
 */
#include "payroll_window_test.h"

namespace qarmo {
namespace {

// The components and E1's transfer are set up before createPayroll, so that the payroll is created
// with them. The sign-in comes last, and a window opened afterwards belongs to ANI.
class PendingApproval : public PayrollWindowTest {
protected:
    PendingApproval() {
        givenComponent("A", 2, "ValueFormula = 99");
        givenTransfer();
        createPayroll(1);
        signInAsApprover("ANI");
    }

    /// E1's has one line of 250,000, and E2's none.
    static void givenADPayrolls() {
        given("update KVAPPROVALSETDTL set Partial = 1, Minimal = 1;"
              "insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('E1', 1, 'IDR'), ('E2', 1, 'IDR');"
              "insert into PY_ADPayrollDtl (EmpID, ProfileID, PmtID, AD_, ADNo, Amount_) "
              "values ('E1', 'STD', 1, 'A', 2, 250000);"
              "call PY_CreateADPayrollApproval('E1', 1); call PY_CreateADPayrollApproval('E2', 1)");
    }
};

TEST_F(PendingApproval, TheDetailsFollowTheRowThatApproveActsOn) {
    Clerk clerk{TPYApproval};
    EXPECT_EQ(clerk.title(), "Pending Transaction Approval for User : ANI");
    // No A/D payroll exists in this test, so the first tab has nothing to approve.
    EXPECT_FALSE(clerk.canUse("Approve All"));
    clerk.openTab("Payroll");
    EXPECT_EQ(clerk.text("Gross Salary:"), "11,000,000.00");
    for (const char* tab : {"ID & Grouping", "Attendance", "Addition", "Payroll Cash & Bank"})
        clerk.openTab(tab);
    clerk.selectRow("Agus");
    EXPECT_EQ(clerk.text("Gross Salary:") + clerk.besideText("PYR:EmpID"), "4,000,000.00Agus");
    // E2 is not paid by transfer, so the tab that was open for E1 has to disappear.
    EXPECT_FALSE(clerk.sees("Payroll Cash & Bank"));
    // "#2" picks the Approve button of the Payroll tab; the A/D tab has one with the same caption.
    clerk.press("Approve#2");
    EXPECT_EQ(approvals(), "E2 ANI");
    clerk.press("Approve#2");
    // Approved rows leave the list. After the second one it is empty, and the details must be
    // cleared rather than keep the last employee.
    EXPECT_EQ(clerk.text("Gross Salary:") + clerk.besideText("PYR:EmpID"), "0.00");
}

TEST_F(PendingApproval, ApproveAllTakesOnlyThoseSearchedFor) {
    Clerk clerk{TPYApproval};
    clerk.openTab("Payroll");
    clerk.clickHeader("Name");
    // "wa" finds Wati whatever the case of the letters, and Approve All must keep to that one row.
    clerk.type("Search:", "wa");
    EXPECT_EQ(clerk.rows(), Lines{"E1|1|Wati"});
    clerk.press("Approve All#2");
    EXPECT_EQ(approvals(), "E1 ANI");
    clerk.press("Clear Locator");
    clerk.press("Approve All#2");
    EXPECT_EQ(approvals(), "E1 ANI, E2 ANI");
}

TEST_F(PendingApproval, AnApprovedADPayrollReachesThePayroll) {
    givenADPayrolls();
    Clerk clerk{TPYApproval};
    EXPECT_EQ(clerk.besideText("PAPY:PmtID"), "January 2026");
    EXPECT_EQ(clerk.rows("Amount"), Lines{"A|2|Addition 2|250,000.00"});
    clerk.press("Approve");
    // 10,500,000 + 250,000 = 10,750,000 for E1, with no more tax. E2 is as before.
    EXPECT_EQ(netPays(), "E1|10750000\nE2|3900000");
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Access denied !|Transaction detail is empty.");
    approvePayroll(1);
    clerk.press("Approve");
    // E2's transaction still has no lines, yet the message is another one: the approved payroll is
    // checked before the empty detail.
    EXPECT_EQ(clerk.answer(), "Payroll of this transaction have been approved.|Check Payroll!");
}

TEST_F(PendingApproval, NothingIsApprovedOutOfTurnOrWithoutTheOrderCheck) {
    signInAsApprover("BUDI");
    Clerk clerk{TPYApproval};
    clerk.openTab("Payroll");
    clerk.press("Approve#2");
    EXPECT_EQ(clerk.title(), "Error");
    EXPECT_EQ(clerk.answer(), "Access denied !|Another user must approve first.");

    // Without the function the order of approvers cannot be checked. The error must stop the
    // approval, not let it through.
    given("alter function PY_TurnRefusal rename to Gone");
    clerk.press("Approve#2");
    EXPECT_EQ(clerk.title(), "File Error");
    clerk.answer();
    EXPECT_EQ(approvals(), "");

    given("update KVAPPROVALSETDTL set GroupApproval = 1");
    clerk.press("Clear Locator");
    EXPECT_EQ(clerk.rows(), Lines{});
}

} // namespace
} // namespace qarmo
