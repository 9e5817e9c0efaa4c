#pragma once

#include "employees/employees.h"
#include "leave_loans/leave_loans.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {

/// January 2026, whose 5th is a Monday. Wati (E1) and Agus (E2) work the day shift, earn 4,000,000 free of tax and
/// accrue a day a month. ANI approves, and then BUDI.
class LeaveLoansTest : public WindowTest {
protected:
    LeaveLoansTest() {
        givenCompany();
        givenTwoApprovers();
        givenDayShift();
        givenEmployee("E1", 4'000'000, "EmpName = 'Wati'");
        givenEmployee("E2", 4'000'000, "EmpName = 'Agus'");
        given(R"(
            update PY_Employee set ShiftID = 1, Annual_Leave = 12, Monthly_Leave_Acc = 1;
            insert into PY_LeaveType (LeaveTypeID, Description, Transcode, LeaveTime_, Losttime_)
            values (1, 'Annual', 1, 1, 0), (2, 'Monthly', 2, 0, 0), (3, 'Opening', 3, 0, 0), (4, 'Service', 4, 0, 0),
                   (5, 'Lapse', 5, 0, 0), (6, 'Unpaid', 1, 0, 1))");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        signInAsApprover("ANI");
    }

    static void signInAsApprover(const std::string& login) {
        signInAs(login);
        for (const char* list : {"TPYLeave", "TPYLoan", "TPYLeaveRule"})
            grant(list, {"Insert", "Change", "Delete"});
        for (const char* window : {"TPYEmployee", "TPYApprovalLoanLeave", "PPYGroupLeave", "PPYMonthlyLeaveAccrual",
                                   "PPYAdjLeaveAccrual", "PPYAdjLeaveTaken", "PPYTransferLeaveBalance"})
            grant(window);
    }

    /// A day of annual leave from 08:00 to 17:00 that waits for its approvers.
    static void givenLeave(const std::string& number, const std::string& employee, const std::string& day) {
        execute({"insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveTypeID, ShiftID, LeaveDate, LeaveTime, "
                 "ToLeaveDate, ToLeaveTime, LeaveDays, LeaveProposed) "
                 "values (?, ?, PY_AccountingPeriodOf(?), 1, 1, 1, ?, '08:00', ?, '17:00', 1, 1)",
                 number, employee, day, day, day});
        callRoutine("PY_CreateLeaveApproval", employee, number);
    }

    /// 900,000 without interest, paid out in January and due in three months from February.
    static void givenLoan(const std::string& employee) {
        execute({"insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, GrandTotal, OutstandingAmt, "
                 "Inst_Times, First_Inst_Date) "
                 "values (?, 1, '2026-01-15', 313, 313, 900000, 900000, 900000, 3, '2026-02-28')",
                 employee});
        callRoutine("PY_CreateLoanApproval", employee, 1);
    }

    /// Group Leave's form filled for a day and a half of annual leave from 5 January, for staff of grade Staff.
    static void fillGroupLeave(Clerk& clerk) {
        clerk.type("From Leave Date:", "05-01-2026");
        clerk.type(clerk.focus(), "08:00");
        clerk.type("To Leave Date:", "06-01-2026");
        clerk.type(clerk.focus(), "17:00");
        clerk.choose("Leave Type:", "Annual");
        clerk.choose("From Grade:", "Staff");
        clerk.choose("To", "Staff");
        clerk.type("From Work Type:", "STAFF");
        clerk.type("To#2", "STAFF");
    }

    static void approveAllLeave() {
        for (const char* login : {"ANI", "BUDI"})
            execute({"select PY_Leave_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', ?, ?)", Glo.CurrentPeriod, login});
    }

    /// Opens the list's current document and presses the button of the signed-in approver's row.
    static void decideInForm(Clerk& list, const char* button) {
        list.press("Change");
        list.selectRow(Glo.CurrentLogin.get(), "Approver ID");
        list.press(button);
    }

    static void cancelForm(Clerk& form) {
        form.press("Cancel");
        form.answer("Yes");
    }

    static void transferBalances(bool recalculate = false) {
        Clerk clerk{PPYTransferLeaveBalance};
        clerk.tick("Recalculate Leave & Loan  figures", recalculate);
        clerk.press("OK");
        EXPECT_TRUE(clerk.finished());
    }

    static Lines balancesOf(const std::string& employee) {
        Clerk clerk{TPYEmployee};
        clerk.selectRow(employee);
        clerk.press("Leave and Loan Balance");
        return clerk.rows();
    }
};

} // namespace qarmo
