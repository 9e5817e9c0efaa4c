/*
 * Breaks one database step of an approval at a time and checks how each window reports it. Each
 * case opens a list, goes to the button, replaces a routine or adds a constraint or trigger so
 * that the step fails, and then presses. The message's caption and text, the window left in front
 * and the absence of marks are then compared with the case. The same broken step is used on
 * several windows because their wording differs, and some end after the error while others stay
 * open.
 */
#include "additions_deductions/additions_deductions.h"
#include "leave_loans/leave_loans.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

// What breaks one step of a press, after the window has opened.
constexpr const char* setRules = "create or replace function PY_ApprovalRules(employee text, docKind text) "
                                 "returns setof KVAPPROVALSETDTL language sql as "
                                 "'select * from KVAPPROVALSETDTL where 1 / 0 = 1'";
// The body is valid SQL, so creating the procedure succeeds and only the call from the approval
// fails.
constexpr const char* leaveFollowUp =
    "create or replace procedure PY_RecalpayrollLeave(document text) language sql as 'select 1 / 0'";
// PostgreSQL's create or replace refuses to rename a parameter or to drop a default, so this
// signature has to follow the procedure that it replaces.
constexpr const char* adPayrollFollowUp = "create or replace procedure PY_Recalculate(pmt integer, employees text[], "
                                          "renewTerms boolean default false) language sql as 'select 1 / 0'";
constexpr const char* loanRecalculation = "create or replace function PY_LoanAllowedapproved(employee text, "
                                          "pmt integer, accountingPeriod integer, mode integer) returns integer "
                                          "language sql as 'select 1 / 0'";
// The constraint can be added because no leave row is approved yet; the first attempt to set
// Approved to 1 then violates it.
constexpr const char* leaveMarks = "alter table PY_LeaveApproval add constraint broken check (Approved = 0)";
// The words of a step, for people, do not make an error that step's.
constexpr const char* leaveMarksHintingASet = R"(
    create function broken() returns trigger language plpgsql as
        $$begin raise exception 'broken' using hint = 'approval set'; end$$;
    create trigger broken before update on PY_LeaveApproval for each row execute function broken())";
// The server's code of an error that a step meets is the program's still.
constexpr const char* leaveFollowUpRepeatingAKey =
    "create or replace procedure PY_RecalpayrollLeave(document text) language sql as "
    "'insert into PY_Grade values (''G1'', ''Again'')'";
constexpr const char* loanMarks = "alter table PY_LoanApproval add constraint broken check (Approved = 0)";

constexpr const char* byZero = "division by zero";
// PostgreSQL folds unquoted names to lower case, hence py_leaveapproval here for the table written
// PY_LeaveApproval above.
constexpr const char* brokenLeave = R"(new row for relation "py_leaveapproval" violates check constraint "broken")";
constexpr const char* brokenLoan = R"(new row for relation "py_loanapproval" violates check constraint "broken")";

struct FailedStep {
    const char* name;
    // Opens the list or pending window in which the case starts; a form is reached from its list
    // by `reach`.
    void (*window)();
    /// Goes where the button is, which it then presses.
    void (*reach)(Clerk&);
    const char* button;
    const char* breaking;
    /// The message: its caption, and its text.
    const char* caption;
    // A string rather than a pointer, since most cases join a window's prefix to the server's
    // words.
    std::string text;
    /// The title of the window in front after it, or "" where the procedure has ended.
    const char* inFront;
};

void PrintTo(const FailedStep& step, std::ostream* out) {
    *out << step.name;
}

// The test calls `reach` for every case, so a case that needs no move passes this instead of a
// null pointer.
void stay(Clerk&) {}

void openLoans(Clerk& clerk) {
    clerk.openTab("Loan");
}

// The same Clerk drives the list and then the form that Change opens, so the second step selects
// ANI's row in the form.
void openForm(Clerk& list) {
    list.press("Change");
    list.selectRow("ANI", "Approver ID");
}

/// ANI, of the first group, approves one document of each kind: E1's payroll, his A/D payroll, with a line, and leave
/// LV1, which is taken and needs no other approval, and E2's loan.
class FailedSteps : public WindowTest, public testing::WithParamInterface<FailedStep> {
protected:
    FailedSteps() {
        givenCompany();
        givenComponent("A", 1);
        givenDocumentsOfEveryKind();
        // The leave's Transcode and its rule of a single approval make ANI's press reach
        // PY_RecalpayrollLeave; without them the follow-up cases would meet no error. The rule is
        // limited to the leave's kind, so the other kinds keep theirs.
        given(R"(insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo, Amount_) values ('E1', 1, 'A', 1, 100000);
                 update PY_Leave set Transcode = 1;
                 update KVAPPROVALSETDTL set Partial = 1, Minimal = 1 where Kind = PY_ApprovalCodeLeave();
                 update PY_Loan set XRPeriod = 313)");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        signInAs("ANI");
        for (const char* list : {"TPYPayroll", "TPYADPayroll", "TPYLeave", "TPYLoan"})
            grant(list, {"Change"});
        grant("TPYApprovalLoanLeave");
    }

    // Counts over all four kinds, so a mark on a document other than the one pressed would show
    // too. It starts at 0, as the fixture approves nothing.
    static std::string marks() {
        return textOf(R"(select count(*) from (select Approved from PY_PayrollApproval union all
                                               select Approved from PY_ADPayrollApproval union all
                                               select Approved from PY_LeaveApproval union all
                                               select Approved from PY_LoanApproval) approver
                         where Approved = 1)");
    }
};

TEST_P(FailedSteps, AreToldAsTheWindowTellsOfThatStepAndMarkNothing) {
    const FailedStep& step = GetParam();
    Clerk clerk{step.window};
    step.reach(clerk);
    // Broken only now, as the window and the way to the button may use the same routines, and an
    // error there would come before the press.
    given(step.breaking);
    clerk.press(step.button);
    // The order matters: the title is the message's until answer() returns its text and closes it,
    // and after that it is the title of the window in front. A finished procedure has no window,
    // so finished() is asked first.
    EXPECT_EQ(clerk.title(), step.caption);
    EXPECT_EQ(clerk.answer(), step.text);
    EXPECT_EQ(clerk.finished() ? "" : clerk.title(), step.inFront);
    EXPECT_EQ(marks(), "0");
}

// Two forms of message occur: a prefix naming the window, with an empty caption, or the server's
// bare words under "File Error". In the leave list the prefix also tells the step: TPYLeave3 for
// the set, TPYLeave5 for the follow-up and plain TPYLeave for the marks. The pending window stays
// open when marks fail but ends when the loan recalculation does. No name generator is passed, as
// these names hold spaces and commas, which GoogleTest does not accept in test names; PrintTo
// shows them instead.
INSTANTIATE_TEST_SUITE_P(
    , FailedSteps,
    testing::Values(
        FailedStep{"payroll list, set", TPYPayroll, stay, "Approve", setRules, "",
                   std::string{"Error - TPYPayroll "} + byZero, ""},
        FailedStep{"leave list, set", TPYLeave, stay, "Approve", setRules, "",
                   std::string{"Error on TPYLeave3 - "} + byZero, "Leave"},
        FailedStep{"leave list, follow-up", TPYLeave, stay, "Approve", leaveFollowUp, "",
                   std::string{"Error on TPYLeave5 - "} + byZero, "Leave"},
        FailedStep{"leave list, follow-up repeating a key", TPYLeave, stay, "Approve", leaveFollowUpRepeatingAKey, "",
                   "Error on TPYLeave5 - A record with this key already exists.|Key: G1", "Leave"},
        FailedStep{"leave list, marks hinting at a set", TPYLeave, stay, "Approve", leaveMarksHintingASet, "",
                   "Error on TPYLeave - broken", "Leave"},
        FailedStep{"A/D payroll list, set", TPYADPayroll, stay, "Approve", setRules, "",
                   std::string{"Error - TPYADPayroll "} + byZero, ""},
        FailedStep{"A/D payroll list, follow-up", TPYADPayroll, stay, "Approve", adPayrollFollowUp, "",
                   std::string{"Error - TPYADPayroll "} + byZero, ""},
        FailedStep{"pending leave, marks", TPYApprovalLoanLeave, stay, "Approve", leaveMarks, "File Error", brokenLeave,
                   "Pending Transaction Approval for User : ANI"},
        FailedStep{"pending loans, recalculation", TPYApprovalLoanLeave, openLoans, "Approve#2", loanRecalculation, "",
                   std::string{"Error on FTPYApprovalLoanLeave - "} + byZero, ""},
        FailedStep{"loan list, marks", TPYLoan, stay, "Approve", loanMarks, "File Error", brokenLoan, "Loan"},
        FailedStep{"loan form, set", TPYLoan, openForm, "Approve", setRules, "File Error", byZero,
                   "Record will be Changed"},
        FailedStep{"loan form, recalculation", TPYLoan, openForm, "Approve", loanRecalculation, "",
                   std::string{"Error - FPYLoan "} + byZero, "Record will be Changed"}));

} // namespace
} // namespace qarmo
