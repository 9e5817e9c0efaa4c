#include "additions_deductions/additions_deductions.h"
#include "approval/engine.h"
#include "leave_loans/leave_loans.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/two_connections.h"
#include "support/window_test.h"
#include "tables/additions_deductions/PY_ADPayroll.h"

#include <optional>

namespace qarmo {
namespace {

/// A document that E1's January payroll pays once it is approved.
struct Document {
    const char* approvers;
    /// Whether it is approved.
    Sql approved;
    /// Approves it and pays it in the payroll, as ANI's press does: where an unapproval starts.
    const char* approve;
    /// What it adds to the net pay.
    const char* pay;
};

const Document leave{
    "PY_LeaveApproval", Sql{"(select Approved from PY_Leave)"},
    "update PY_LeaveApproval set Approved = 1 where ApproverID = 'ANI'; call PY_RecalpayrollLeave('A')", "200000"};
const Document adPayroll{"PY_ADPayrollApproval", Sql{"(select Approved from PY_ADPayroll)"},
                         "update PY_ADPayrollApproval set Approved = 1 where ApproverID = 'ANI';"
                         "call PY_CreatePayrollEmp(1, 'E1', 313, PY_ModeRecalculate())",
                         "250000"};

constexpr const char* leavePaid = "Payroll of this leave have been approved.|Check Payroll!";
constexpr const char* adPayrollPaid = "Payroll of this transaction have been approved.|Check Payroll!";

/// A way in which ANI approves the document, or takes the approval back.
struct Press {
    const char* name;
    const Document* document;
    Decision decision;
    std::function<void()> window;
    Request request;
    /// What ANI does in the window before the press.
    void (*prepare)(Clerk&);
    const char* button;
    /// Once the payroll is approved; Approve All passes over the document without a word.
    const char* refusal;
};

void PrintTo(const Press& press, std::ostream* out) {
    *out << press.name;
}

void nothing(Clerk& /*clerk*/) {}

void openLeaveForm(Clerk& list) {
    list.press("Change");
    list.selectRow("ANI", "Approver ID");
}

void changeADPayroll() {
    PAPY.fetch("E1", 1);
    FPYChangeADPayroll();
}

const Press presses[] = {
    {"LeaveForm", &leave, Decision::Approve, TPYLeave, Request::None, openLeaveForm, "Approve", leavePaid},
    {"LeaveList", &leave, Decision::Approve, TPYLeave, Request::None, nothing, "Approve", leavePaid},
    {"LeavePending", &leave, Decision::Approve, TPYApprovalLoanLeave, Request::None, nothing, "Approve", leavePaid},
    {"LeaveApproveAll", &leave, Decision::Approve, TPYApprovalLoanLeave, Request::None, nothing, "Approve All", ""},
    {"LeaveUnapproval", &leave, Decision::Unapprove, TPYLeave, Request::None, openLeaveForm, "Unapprove", leavePaid},
    {"ADPayrollForm", &adPayroll, Decision::Approve, changeADPayroll, Request::Change, nothing, "Approve",
     adPayrollPaid},
    {"ADPayrollList", &adPayroll, Decision::Approve, TPYADPayroll, Request::None, nothing, "Approve", adPayrollPaid},
    {"ADPayrollPending", &adPayroll, Decision::Approve, TPYApproval, Request::None, nothing, "Approve", adPayrollPaid},
    {"ADPayrollApproveAll", &adPayroll, Decision::Approve, TPYApproval, Request::None, nothing, "Approve All", ""},
    {"ADPayrollUnapproval", &adPayroll, Decision::Unapprove, changeADPayroll, Request::Change, nothing, "Unapprove",
     adPayrollPaid},
};

/// January 2026: E1 is paid 200,000 a day that he works or takes as paid leave, and has worked none yet. A day of his
/// leave on the 5th and an A/D payroll that adds 250,000 wait for ANI, whose approval suffices, as it does for the
/// payroll. ANI presses while the payroll is approved on another connection, just before or just after the press.
class PayrollRace : public WindowTest, public testing::WithParamInterface<Press> {
protected:
    PayrollRace() : document_{*GetParam().document} {
        givenCompany();
        givenTwoApprovers("Partial = 1, Minimal = 1");
        givenDayShift();
        givenEmployee("E1", 200'000, "RateType = 2, ShiftID = 1, Annual_Leave = 12");
        givenComponent("A", 1, "ValueFormula = 99");
        given(R"(
            update PY_Setup set AttendanceCalc = 1;
            insert into PY_LeaveType (LeaveTypeID, Description, Transcode, LeaveTime_, DailySal_)
            values (1, 'Annual', 1, 1, 1);
            insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveTypeID, ShiftID, LeaveDate, LeaveTime,
                                  ToLeaveDate, ToLeaveTime, LeaveDays, LeaveProposed)
            values ('A', 'E1', 313, 1, 1, 1, '2026-01-05', '08:00', '2026-01-05', '17:00', 1, 1);
            call PY_CreateLeaveApproval('E1', 'A');
            insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('E1', 1, 'IDR');
            insert into PY_ADPayrollDtl (EmpID, ProfileID, PmtID, AD_, ADNo, Amount_)
            values ('E1', 'STD', 1, 'A', 1, 250000);
            call PY_CreateADPayrollApproval('E1', 1);
            call py_createpayroll(1, 0))");
        if (unapproving())
            given(document_.approve);
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        signInAs("ANI");
        grant("TPYLeave", {"Insert", "Change", "Delete"});
        grant("TPYADPayroll", {"Change"});
        for (const char* window : {"TPYApprovalLoanLeave", "TPYApproval", "FPYChangeADPayroll"})
            grant(window);
        ani_.emplace(GetParam().window, GetParam().request);
        GetParam().prepare(*ani_);
    }

    [[nodiscard]] static bool unapproving() { return GetParam().decision == Decision::Unapprove; }

    /// Whether the document is approved, whether the payroll is, and its net pay.
    [[nodiscard]] std::string state() const {
        return textOf({"select ?, Approved, NetPay from PY_Payroll", document_.approved});
    }

    /// The state once the payroll is approved with the document approved or not.
    [[nodiscard]] std::string approvedWith(bool documentApproved) const {
        return documentApproved ? std::string{"1|1|"} + document_.pay : "0|1|0";
    }

    /// As the pending window's Approve All does it.
    static void approveJanuary(Connection& connection) {
        connection.runScript("select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI')");
    }

    const Document& document_;
    std::optional<Clerk> ani_;
};

TEST_P(PayrollRace, ThePayrollApprovedFirstKeepsTheDocumentAsItWas) {
    EXPECT_EQ(state(), (unapproving() ? std::string{"1|0|"} + document_.pay : "0|0|0"));
    pressAfter(*ani_, GetParam().button, approveJanuary);
    EXPECT_EQ(ani_->hasMessage() ? ani_->answer() : "", GetParam().refusal);
    EXPECT_EQ(state(), approvedWith(unapproving()));
}

TEST_P(PayrollRace, ThePressWrittenFirstIsWhatThePayrollPays) {
    // The press is held after its mark, before its recalculation.
    pressBefore(*ani_, GetParam().button, document_.approvers, approveJanuary);
    EXPECT_FALSE(ani_->hasMessage());
    EXPECT_EQ(state(), approvedWith(!unapproving()));
}

INSTANTIATE_TEST_SUITE_P(, PayrollRace, testing::ValuesIn(presses),
                         [](const testing::TestParamInfo<Press>& info) { return info.param.name; });

} // namespace
} // namespace qarmo
