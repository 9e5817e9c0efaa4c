// A document that another connection changes while its form or its list shows it, and the press of the form's tab
// "Approval" or of the list's Approve.
#include "additions_deductions/additions_deductions.h"
#include "leave_loans/leave_loans.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/payroll/PY_Payroll.h"

namespace qarmo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// The form of a kind of document, as ANI opens it for E1's document.
struct Form {
    const char* name;
    /// The kind, as the approvals name it.
    const char* code;
    std::function<void()> window;
    Request request;
    /// From the window to ANI's row of the tab "Approval".
    void (*open)(Clerk&);
    /// Before the window opens.
    const char* before;
    const char* change;
    /// An entry of the form, and what it shows once the press is refused.
    const char* entry;
    const char* shownThen;
};

void PrintTo(const Form& form, std::ostream* out) {
    *out << form.name;
}

void fromTheList(Clerk& clerk) {
    clerk.press("Change");
    clerk.selectRow("ANI", "Approver ID");
}

void inTheForm(Clerk& clerk) {
    clerk.selectRow("ANI", "Approver ID");
}

const Form forms[] = {
    {"Payroll", "PY",
     [] {
         PYR.fetch("E1", 1);
         FPYPayroll(payrollFromList);
     },
     Request::Change, inTheForm, "",
     "update PY_Employee set BasePay = 40000000 where EmpID = 'E1'; call PY_Recalculate(1, array['E1'], true)",
     "Base Pay:", "40,000,000.00"},
    {"ADPayroll", "PA",
     [] {
         PAPY.fetch("E1", 1);
         FPYChangeADPayroll();
     },
     Request::Change, inTheForm, "", "update PY_ADPayrollDtl set Amount_ = 90000000 where EmpID = 'E1'",
     "Control Amount:", "90,000,000.00"},
    // Only the lines change: the document's own row is as the form read it.
    {"PayrollLine", "PY",
     [] {
         PYR.fetch("E1", 1);
         FPYPayroll(payrollFromList);
     },
     Request::Change, inTheForm, "", "update PY_PayrollDtl set ProfileID = 'P2' where EmpID = 'E1'",
     "Base Pay:", "4,000,000.00"},
    {"ADPayrollLine", "PA",
     [] {
         PAPY.fetch("E1", 1);
         FPYChangeADPayroll();
     },
     Request::Change, inTheForm, "", "update PY_ADPayrollDtl set ProfileID = 'P2' where EmpID = 'E1'",
     "Control Amount:", "100,000.00"},
    {"Leave", "PL", TPYLeave, Request::None, fromTheList,
     "update PY_Leave set ShiftID = 1, LeaveTime = '08:00', ToLeaveDate = LeaveDate, ToLeaveTime = '17:00'",
     "update PY_Leave set Remarks = 'Family' where DocNo = 'LV1'", "Remarks:", "Family"},
    {"Loan", "PN", TPYLoan, Request::None, fromTheList, "", "update PY_Loan set LoanAmt = 50000000 where EmpID = 'E1'",
     "Loan Amount:", "50,000,000.00"},
};

/// January 2026: E1's payroll, A/D payroll, leave LV1 and loan wait for ANI, of the first group, then for BUDI. ANI has
/// the rights of the forms and lists.
class Documents : public WindowTest {
protected:
    Documents() {
        givenCompany();
        givenComponent("A", 1);
        givenDayShift();
        givenTwoApprovers("GroupApproval = 1");
        givenEmployee("E1", 4'000'000);
        givenDocumentsOf("E1", "LV1", 5, 10);
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
        signInAs("ANI");
        grant("FPYPayroll", {"Base Pay", "Tax Amount"});
        grant("TPYPayroll", {"Base Pay"});
        grant("TPYADPayroll", {"Change"});
        grant("FPYChangeADPayroll");
        for (const char* list : {"TPYLeave", "TPYLoan"})
            grant(list, {"Insert", "Change", "Delete"});
    }

    /// ANI's approvals of the kind.
    static std::string approvals(const char* code) {
        return textOf({R"(
            select count(*) from (select 'PY' kind, ApproverID, Approved from PY_PayrollApproval union all
                                  select 'PA', ApproverID, Approved from PY_ADPayrollApproval union all
                                  select 'PL', ApproverID, Approved from PY_LeaveApproval union all
                                  select 'PN', ApproverID, Approved from PY_LoanApproval) approver
            where Approved = 1 and ApproverID = 'ANI' and kind = ?)",
                       code});
    }
};

class ChangedInTheForm : public Documents, public testing::WithParamInterface<Form> {};

// The form then shows the document as it is now, and its press approves it.
TEST_P(ChangedInTheForm, IsNotApprovedAsItWasShown) {
    const Form& form = GetParam();
    given(form.before);
    Clerk clerk{form.window, form.request};
    form.open(clerk);
    given(form.change);
    clerk.press("Approve");
    const std::string refusal = clerk.answer();
    EXPECT_THAT(refusal, StartsWith("Another user changed this record meanwhile, so it was not approved"));
    EXPECT_THAT(refusal, EndsWith("|It is shown as it is now: approve it again if it should be."));
    EXPECT_EQ(approvals(form.code), "0");
    EXPECT_EQ(clerk.text(form.entry), form.shownThen);
    clerk.press("Approve");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals(form.code), "1");
}

INSTANTIATE_TEST_SUITE_P(, ChangedInTheForm, testing::ValuesIn(forms),
                         [](const testing::TestParamInfo<Form>& info) { return info.param.name; });

/// What another connection changes on a tab of E1's payroll form, while ANI may have typed a Late Count, which only the
/// press stores.
struct Beside {
    const char* name;
    const char* change;
    /// Empty for nothing typed.
    const char* lateCount;
    /// Where the change shows, and how; a line's profile follows the payroll's again.
    const char* tab;
    const char* heading;
    const char* shownThen;
};

void PrintTo(const Beside& beside, std::ostream* out) {
    *out << beside.name;
}

constexpr const char* newAccount =
    "update PY_PayrollBankDtl set BankID = 'EVIL', BankAccountNo = '666' where EmpID = 'E1'";
constexpr const char* newProfile = "update PY_PayrollDtl set ProfileID = 'P2' where EmpID = 'E1'";

const Beside besides[] = {
    {"BankLine", newAccount, "", "Payroll Cash & Bank", "Bank ID", "EVIL|"},
    {"BankLineWhileTyping", newAccount, "3", "Payroll Cash & Bank", "Bank ID", "EVIL|"},
    {"PayrollLine", newProfile, "", nullptr, nullptr, nullptr},
    {"PayrollLineWhileTyping", newProfile, "3", nullptr, nullptr, nullptr},
};

/// E1 is paid into his bank account, and the payroll's attendance is typed.
class ChangedBesideTheEdits : public Documents, public testing::WithParamInterface<Beside> {
protected:
    ChangedBesideTheEdits() {
        given("update PY_Setup set AttendanceCalc = 2; "
              "update PY_Employee set Pmt_Mtd = 2, Pmt_MtdOS = 2 where EmpID = 'E1'");
        givenPaymentLine("E1");
        given("call PY_Recalculate(1, array['E1'], true)");
    }

    static std::string lateCount() { return payrollOf("E1", 1, "LateCount"); }
};

// The edits that the press would store are no sight of what changed beside them: nothing of the press is stored, and
// the form shows the payroll as it is now, with what was typed, which the next press approves.
TEST_P(ChangedBesideTheEdits, IsNotApprovedNorAreTheEditsStored) {
    const Beside& beside = GetParam();
    Clerk clerk{[] {
                    PYR.fetch("E1", 1);
                    FPYPayroll(payrollFromList);
                },
                Request::Change};
    if (*beside.lateCount)
        clerk.type("Late Count:", beside.lateCount);
    clerk.selectRow("ANI", "Approver ID");
    given(beside.change);
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(),
              "Another user changed this record meanwhile, so it was not approved.|It is shown as it is "
              "now: approve it again if it should be.");
    EXPECT_EQ(approvals("PY"), "0");
    EXPECT_EQ(lateCount(), "0");
    if (beside.tab) {
        clerk.openTab(beside.tab);
        EXPECT_THAT(clerk.currentRow(beside.heading), HasSubstr(beside.shownThen));
    }
    EXPECT_EQ(clerk.text("Late Count:"), *beside.lateCount ? beside.lateCount : "0");
    clerk.press("Approve");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals("PY"), "1");
    EXPECT_EQ(lateCount(), *beside.lateCount ? beside.lateCount : "0");
}

INSTANTIATE_TEST_SUITE_P(, ChangedBesideTheEdits, testing::ValuesIn(besides),
                         [](const testing::TestParamInfo<Beside>& info) { return info.param.name; });

/// A list of a kind's documents, in which ANI presses Approve on E1's.
struct Listed {
    const char* name;
    const char* code;
    void (*window)();
    const char* before;
    const char* change;
    /// What the list's row shows once the press is refused.
    const char* shownThen;
};

void PrintTo(const Listed& listed, std::ostream* out) {
    *out << listed.name;
}

const Listed lists[] = {
    {"Payroll", "PY", TPYPayroll, "",
     "update PY_Employee set BasePay = 40000000 where EmpID = 'E1'; call PY_Recalculate(1, array['E1'], true)",
     "40,000,000.00"},
    {"ADPayroll", "PA", TPYADPayroll, "", "update PY_ADPayrollDtl set Amount_ = 90000000 where EmpID = 'E1'",
     "90,000,000.00"},
    {"Leave", "PL", TPYLeave,
     "update PY_Leave set ShiftID = 1, LeaveTime = '08:00', ToLeaveDate = LeaveDate, ToLeaveTime = '17:00'",
     "update PY_Leave set Remarks = 'Family' where DocNo = 'LV1'", "Family"},
    {"Loan", "PN", TPYLoan, "", "update PY_Loan set LoanAmt = 50000000 where EmpID = 'E1'", "50,000,000.00"},
};

class ChangedInTheList : public Documents, public testing::WithParamInterface<Listed> {};

// The list is read again to show it as it is now, and its press then approves it.
TEST_P(ChangedInTheList, IsNotApprovedAsItWasListed) {
    const Listed& listed = GetParam();
    given(listed.before);
    Clerk clerk{listed.window};
    given(listed.change);
    clerk.press("Approve");
    EXPECT_THAT(clerk.answer(), StartsWith("This document changed after the list was read, so it was not approved"));
    EXPECT_EQ(approvals(listed.code), "0");
    EXPECT_THAT(clerk.currentRow(), HasSubstr(listed.shownThen));
    clerk.press("Approve");
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(approvals(listed.code), "1");
}

INSTANTIATE_TEST_SUITE_P(, ChangedInTheList, testing::ValuesIn(lists),
                         [](const testing::TestParamInfo<Listed>& info) { return info.param.name; });

} // namespace
} // namespace qarmo
