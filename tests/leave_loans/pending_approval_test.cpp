/*
 * Approves leaves and loans in the window that lists both as pending, and compares the outcome
 * with approving them in their own lists and forms. Also checked are how far Approve All reaches
 * and what is left after an approval that fails.
 */
#include "leave_loans_test.h"

namespace qarmo {
namespace {

class PendingLeaveAndLoans : public LeaveLoansTest {
protected:
    // Lists the approved documents in order, separated by blanks. The document expression is
    // filled in twice, as what is joined and as what it is sorted by; with nothing approved the
    // text is empty.
    static std::string approvals(std::string_view table, const Sql& document) {
        return textOf(
            {"select string_agg(?, ' ' order by ?) from ? where Approved = 1", document, document, Sql::name(table)});
    }
};

TEST_F(PendingLeaveAndLoans, EveryWayOfApprovingLeavesTheSameRows) {
    givenEmployee("E3", 4'000'000, "ShiftID = 1");
    givenEmployee("E4", 4'000'000, "ShiftID = 1");
    for (const char* employee : {"E1", "E2", "E3", "E4"}) {
        givenLeave(employee, employee, "2026-01-05");
        givenLoan(employee);
    }
    createPayroll(1);
    // Each approver takes the four employees by four ways: E1 in the form, E2 from the list, E3 by
    // Approve and E4, the one then left, by Approve All. The #2 buttons are those of the Loan tab.
    for (const char* login : {"ANI", "BUDI"}) {
        signInAsApprover(login);
        for (const auto list : {TPYLeave, TPYLoan}) {
            Clerk clerk{list};
            decideInForm(clerk, "Approve");
            cancelForm(clerk);
            clerk.selectRow("E2");
            clerk.press("Approve");
        }
        Clerk clerk{TPYApprovalLoanLeave};
        clerk.press("Approve");
        clerk.press("Approve All");
        clerk.openTab("Loan");
        clerk.press("Approve#2");
        clerk.press("Approve All#2");
    }
    // Grouping by the outcome gives a single line of 4 only if the four ways agree. Four documents
    // with two approvers make 8 approvals of each kind, and four loans of three instalments 12
    // schedule lines.
    EXPECT_EQ(textOf({R"(
        select count(*), leave.Approved, lent.Approved, invoice.Amount, Leave_Taken, Loan_Add, NetPay,
               (select count(*) from PY_LeaveApproval where ApprovedDate = current_date),
               (select count(*) from PY_LoanApproval where ApprovedDate = current_date),
               (select count(*) from RPPMTSCH)
        from PY_Leave leave join PY_Loan lent using (EmpID) join PY_EmpBalance using (EmpID)
        join PY_Payroll using (EmpID) join RPTransHdr invoice on TrNo = LoanNo
        group by 2, 3, 4, 5, 6, 7)"}),
              "4|1|1|900000|1|900000|4900000|8|8|12");
}

TEST_F(PendingLeaveAndLoans, ApproveAllTakesOnlyTheDateSearchedFor) {
    givenLeave("A", "E1", "2026-01-05");
    givenLeave("B", "E2", "2026-01-06");
    givenLeave("FEBRUARY", "E2", "2026-02-02");
    givenLoan("E1");
    givenLoan("E2");
    // Sets E1's loan apart by its date and gives it 9,000 interest, so the deduction shown,
    // 300,000 + 3,000, proves that the search moved to it.
    given("update PY_Loan set TrDate = '2026-01-20', InterestType_ = 2, InterestAmt = 9000 where EmpID = 'E1'");
    Clerk clerk{TPYApprovalLoanLeave};
    EXPECT_EQ(clerk.rows(), (Lines{"05-01-2026|05-01-2026|A", "06-01-2026|06-01-2026|B"}));
    clerk.type("Search:", "2026-01-06");
    EXPECT_EQ(clerk.besideText("LEA:EmpID") + " " + clerk.text("Transcode:"), "Agus Leave Taken");
    clerk.press("Approve All");
    EXPECT_EQ(approvals("PY_LeaveApproval", "DocNo"), "B");

    clerk.openTab("Loan");
    clerk.type("Search:", "2026-01-20");
    clerk.openTab("Installment");
    EXPECT_EQ(clerk.text("Payroll Deduction Loan:"), "303,000.00");
    clerk.press("Approve All#2");
    EXPECT_EQ(approvals("PY_LoanApproval", "EmpID"), "E1");
}

TEST_F(PendingLeaveAndLoans, ALoanThatCannotBeInvoicedStaysUnapproved) {
    givenLoan("E1");
    // One approval is made to suffice, so that a single press reaches the invoice, which cannot be
    // scheduled without a first instalment date. The approval must be undone with it.
    given("update KVAPPROVALSETDTL set Partial = 1, Minimal = 1; update PY_Loan set First_Inst_Date = null");
    Clerk clerk{TPYApprovalLoanLeave};
    clerk.openTab("Loan");
    clerk.press("Approve#2");
    EXPECT_THAT(clerk.answer(), StartsWith("Error on FTPYApprovalLoanLeave - The loan of employee E1"));
    EXPECT_TRUE(clerk.finished());
    EXPECT_EQ(approvals("PY_LoanApproval", "EmpID"), "");
}

} // namespace
} // namespace qarmo
