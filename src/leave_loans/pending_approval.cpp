/*
 * Shows the leave and the loans that wait for approval in one window with two trays. Each tray
 * joins a PendingList, declared by waitingLeave() or waitingLoans(), with detail controls bound to
 * the shared buffers LEA and PYL. When the row changes, the onRow handlers bring the figures and
 * texts kept outside those buffers up to date.
 */
#include "approval/pending.h"
#include "common/pay_codes.h"
#include "frame/lookup.h"
#include "leave_loans/approval_rules.h"
#include "leave_loans/leave_entries.h"
#include "leave_loans/leave_loans.h"
#include "leave_loans/loan_figures.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/employees/PY_Employee.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveType.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

// Shared by the window and by the leave refusal, so that errors from both begin alike.
constexpr const char* errorPrefix = "Error on FTPYApprovalLoanLeave - ";

const std::vector<LeaveEntries::CodeTexts> codeTexts{
    {LeaveTranscode::Taken, "Leave Taken", "Leave Proposed:"},
    {LeaveTranscode::Accrued, "Leave Accrued", "Leave Accrued:"},
    {LeaveTranscode::Begin, "Leave Begin", "Leave Begin:"},
    {LeaveTranscode::AdjustmentAccrued, "Adjustment Leave Add", "Leave Add:"},
    {LeaveTranscode::AdjustmentTaken, "Adjustment Leave Minus", "Leave Minus:"},
};

const Choices interestTypes{{"No Interest", InterestType::None},
                            {"Interest Lump Sum", InterestType::LumpSum},
                            {"Interest Each Installment", InterestType::EachInstalment}};

// Takes the common leave approval and adds how this window reports a failed refusal or a failed
// write. The filter and the period both come from the current period and must change together.
PendingDeclaration waitingLeave() {
    ApprovalOptions approval = leaveApproval();
    approval.refusalFails = showBehind(errorPrefix);
    approval.writeFails = showFileError;
    return {.approval = std::move(approval),
            .columns = {{"From Date", LEA.LeaveDate}, {"To Date", LEA.ToLeaveDate}, {"Document No", LEA.DocNo}},
            .filter = equals(LEA.PeriodID, Glo.CurrentPeriod),
            .period = Glo.CurrentPeriod.get()};
}

// Loans go by the current payment, not by the current period as leave does: a loan to be paid in
// another payment does not appear, even if it is dated in this period.
PendingDeclaration waitingLoans() {
    return {.approval = loanApproval(),
            .columns = {{"Date", PYL.TrDate}, {"Employee ID", PYL.EmpID}, {"Payment ID", PYL.PmtID}},
            .filter = equals(PYL.PmtID, Glo.CurrentPmt),
            .period = Glo.CurrentPmt.get()};
}

class PendingLeaveAndLoans : public PendingWindow {
public:
    PendingLeaveAndLoans() {
        // The detail controls refer to entries_ and figures_, which are members and so exist
        // before this body runs and as long as the window does.
        setTrays({{"Leave", leave_, leaveDetails()}, {"Loan", loans_, loanDetails()}});
        leave_.list.onRow([this] {
            entries_.followCode();
            entries_.showDayTypes();
        });
        // The interest entry and the deductions live in figures_, not in PYL, so without this they
        // would still show the previous loan. read() leaves the waiting loan's buffer unchanged,
        // which compute() would not.
        loans_.list.onRow([this] { figures_.read(); });
    }

private:
    Control leaveDetails() {
        return generalTab({
            entry("Document No:", LEA.DocNo),
            describedCode("Employee ID:", LEA.EmpID, EMP.EmpID, EMP.EmpName),
            describedCode("Shift ID:", LEA.ShiftID, SHF.ShiftID, SHF.ShiftName),
            fileDrop("Leave Type:", LEA.LeaveTypeID, LET.Description, LET.LeaveTypeID),
            entries_.entries("Losttime Leave:"),
            entry("Remarks:", LEA.Remarks).width(40),
        });
    }

    // Uses the same figure controls as the loan form, but attaches no accept handlers: here the
    // figures follow the selected row and are not worked out anew from entries.
    Control loanDetails() {
        return sheet({
            tab("General",
                {
                    entry("Date:", PYL.TrDate),
                    describedCode("Employee ID:", PYL.EmpID, EMP.EmpID, EMP.EmpName),
                    describedCode("Payment Period ID:", PYL.PmtID, PMP.PmtID, PMP.Description),
                    entry("Rate ID:", PYL.XRPERIOD).width(10),
                    entry("Loan Amount:", PYL.LoanAmt).width(20),
                    entry("Number of Installment:", PYL.INST_TIMES),
                    drop("Interest Type:", PYL.INTERESTTYPE_, interestTypes),
                    figures_.interestEntries("Percentage:"),
                    entry("Remarks:", PYL.REMARKS).width(40),
                }),
            tab("Installment",
                {
                    entry("First Installment Date:", PYL.FIRST_INST_DATE),
                    drop("Installment Method:", PYL.Inst_Type, payFrequencies),
                    figures_.payment(),
                }),
        });
    }

    PendingList leave_{waitingLeave()};
    LeaveEntries entries_{codeTexts};
    PendingList loans_{waitingLoans()};
    LoanFigures figures_;
};

} // namespace

void TPYApprovalLoanLeave() {
    runWindow<PendingLeaveAndLoans>({"TPYApprovalLoanLeave", errorPrefix});
}

} // namespace qarmo
