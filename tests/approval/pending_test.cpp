/*
 * Checks that Approve All in a pending window approves just the rows that a search leaves in the
 * list, wherever the key column stands. The window under test lists the payrolls of the current
 * payment, and the fixture creates them and signs in as ANI. Each case then searches by one
 * column, compares the rows shown, presses the button and compares the approvals recorded.
 */
#include "approval/pending.h"
#include "payroll/payroll_approval.h"
#include "payroll/payroll_window_test.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollApproval.h"

namespace qarmo {
namespace {

/// The pending payrolls of the approvals window, with the columns in another order: the name first, the key last.
class Reordered : public PendingWindow {
public:
    Reordered() { setTrays({{"Payroll", payrolls_, column({})}}); }

private:
    // With EmpID last, code that took the first column for the key would get a name such as Wati
    // instead of E1.
    PendingList payrolls_{{.approval = payrollApproval(),
                           .columns = {{"Name", EMP.EmpName}, {"Payment ID", PYRA.PmtID}, {"Employee ID", PYRA.EmpID}},
                           .filter = equals(PYR.PmtID, Glo.CurrentPmt),
                           .period = Glo.CurrentPmt.get()}};
};

struct Search {
    const char* column;
    const char* text;
    Lines shown;
    /// By Approve All, of those shown.
    const char* approvals;
};

void PrintTo(const Search& search, std::ostream* out) {
    *out << search.column << " " << search.text;
}

class ReorderedPending : public PayrollWindowTest, public testing::WithParamInterface<Search> {
protected:
    ReorderedPending() {
        createPayroll(1);
        signInAs("ANI");
    }
};

TEST_P(ReorderedPending, ApproveAllTakesTheRowsThatTheListShows) {
    Clerk clerk{[] { runWindow<Reordered>("Test"); }};
    // The header clicked first decides which column the text is looked up in; case does not
    // matter, as "wa" finds Wati.
    clerk.clickHeader(GetParam().column);
    clerk.type("Search:", GetParam().text);
    EXPECT_EQ(clerk.rows(), GetParam().shown);
    clerk.press("Approve All");
    EXPECT_EQ(approvals(), GetParam().approvals);
}

// Both rows have payment 1, so the last case must approve two payrolls, where the others approve
// one.
INSTANTIATE_TEST_SUITE_P(, ReorderedPending,
                         testing::Values(Search{"Name", "wa", {"Wati|1|E1"}, "E1 ANI"},
                                         Search{"Employee ID", "e2", {"Agus|1|E2"}, "E2 ANI"},
                                         Search{"Payment ID", "1", {"Wati|1|E1", "Agus|1|E2"}, "E1 ANI, E2 ANI"}));

} // namespace
} // namespace qarmo
