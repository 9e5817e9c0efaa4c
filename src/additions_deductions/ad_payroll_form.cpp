/*
 * Adds, changes or shows the A/D payroll of one employee and payment period. The typed pair lives
 * in variables of the form; once both are filled and pass the checks, an insert writes the header,
 * runs a routine for the pair and loads the result into PAPY. Entering another pair replaces that
 * header while it is unapproved, and cancelling the insert deletes it. The list of lines and the
 * OK button both depend on PAPY matching the typed pair.
 */
#include "additions_deductions/ad_payroll_panel.h"
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "common/employee_lookup.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

constexpr const char* stepFailed = "Error on FPYADPayroll - ";

Sql headerOf(const Value& employee, const Value& paymentPeriod) {
    return equals(PAPY.EmpID, employee) && equals(PAPY.PmtID, paymentPeriod);
}

/// An insert creates the A/D payroll as soon as employee and period are known, so that its lines can be filled in.
/// The two entries are variables: the buffer only ever holds the form's own header, and no other is touched.
class ADPayrollForm : public Form {
public:
    ADPayrollForm()
        : Form{{.table = PAPY,
                .caption = "Addition / Deduction Payroll",
                .title = FormTitle::Caption,
                .okCaption = "&OK",
                .cancelCaption = "&Cancel"}} {
        const Lookup employees = visibleEmployee(Unknown::Keep);
        const Control employee = lookupEntry("Employee ID:", employee_, employees);
        const Control period =
            lookupEntry("Payment Period ID:", period_, {PMP.PmtID, SelectPYPaymentPeriod, &PMP.Description});
        setContent(panel_.content({employee.enable(inserting()).onAccept([this] { acceptEmployee(); }),
                                   period.enable(inserting()).onAccept([this] { acceptPair(period_); })},
                                  "Control Amount :"));
        panel_.lines.control().enabledWhen([this] { return showsOwnHeader(); });
    }

private:
    bool opening() override {
        // Copying the key lets showsOwnHeader() hold from the start when an existing payroll is
        // opened, so its lines appear at once.
        employee_ = PAPY.EmpID;
        period_ = PAPY.PmtID;
        return true;
    }

    /// Those of the components that the employee's profile has now.
    ListDeclaration currentLines() {
        // Comparing the profile row's kind with the line's own keeps a line only if the join found
        // a profile row for it. The live filter is asked anew at each reading; "false" empties the
        // list while the typed pair has no header.
        return onlyEdited(
            {.table = PAPY2,
             .columns = lineColumns(ADL.ADName),
             .joins = {{EMP, PAPY2.EmpID}, {ADL, EMP.ProfileID, PAPY2.AD_, PAPY2.ADNo, PAPY2.PmtID}},
             .filter = sameColumns(ADL.AD_, PAPY2.AD_),
             .liveFilter = [this] { return showsOwnHeader() ? linesOfADPayroll(employee_, period_) : Sql{"false"}; },
             .form = FPYADPayrollDtl});
    }

    [[nodiscard]] bool showsOwnHeader() const {
        // Without the test for an empty employee, a blank form over a blank buffer would compare
        // equal and count as having a header.
        return !employee_.empty() && PAPY.EmpID == employee_ && PAPY.PmtID.get() == period_.get();
    }

    void acceptEmployee() {
        const bool unknown = !employee_.empty() && !EMP.isLoaded();
        // The picker opens only while the period is still empty. With a period present,
        // acceptPair() below deals with the unknown employee and moves the focus.
        if (unknown && period_.empty() && !pickInto(employee_, EMP.EmpID, PYSelectEmployee))
            control(employee_).focus();
        acceptPair(employee_);
    }

    void acceptPair(const Field& accepted) {
        // Leaving an entry unchanged creates nothing, since PAPY already matches. The refresh
        // follows in any case because the lines depend on the typed pair.
        if (!employee_.empty() && !period_.empty() && !showsOwnHeader() && mayCreate(accepted))
            create();
        refresh();
    }

    bool mayCreate(const Field& accepted) {
        // Focus goes to the entry at fault. For a duplicate that is the one just accepted: if the
        // period was typed last, the cursor returns to the period.
        const Field* culprit = &accepted;
        if (!maySeeEmployee(employee_)) {
            culprit = &employee_;
        } else if (countRows(PMP, equals(PMP.PmtID, period_)) == 0) {
            culprit = &period_;
        } else if (countRows(PAPY, headerOf(employee_, period_)) > 0) {
            plainMessage(
                fmt::format("Addition/Deduction payroll for employee '{}' and payment period {} already exists",
                            employee_.get(), period_.get()),
                "Information", Icon::Information);
        } else {
            return true;
        }
        control(*culprit).focus();
        return false;
    }

    /// The new A/D payroll takes the place of the one that the form created before.
    void create() {
        attempt(stepFailed, [this] {
            Transaction transaction;
            // Takes its key from PAPY, so it has to run before the fetch below replaces that key.
            discardOwnHeader();
            PY_ADPayroll created;
            created.EmpID = employee_;
            created.PmtID = period_;
            created.insert();
            callRoutine("PY_CreateADPYEmp1", employee_, period_, "");
            transaction.commit();
            // Reached only after the commit. If a step fails, PAPY still holds the earlier key,
            // and showsOwnHeader() stays false for the new pair.
            PAPY.fetch(employee_, period_);
        });
    }

    static void discardOwnHeader() { deleteRows(PAPY, headerOf(PAPY.EmpID, PAPY.PmtID) && equals(PAPY.Approved, 0)); }

    bool takeOk() override {
        if (viewing())
            return true;
        if (!showsOwnHeader()) {
            // With an employee typed, the period gets the focus if it is empty or if PAPY holds
            // the same employee under another period. Otherwise the employee does.
            const bool periodIsWrong = period_.empty() || PAPY.EmpID == employee_;
            (!employee_.empty() && periodIsWrong ? control(period_) : control(employee_)).focus();
            return false;
        }
        // From here on it is kept, whatever happens.
        setRequest(Request::Change);
        prepareADPayrollApproval();
        return true;
    }

    // takeOk() turns the request into a change before it prepares the approval, so a header
    // accepted once is not deleted here.
    void cancelled() override {
        if (inserting())
            attempt(stepFailed, discardOwnHeader);
    }

    bool mayDelete() override {
        if (PAPY.Approved == 1)
            message("Cannot delete Approved record.", "Warning", Icon::Information);
        return PAPY.Approved != 1;
    }

    TextField employee_{10};
    Int32Field period_;
    // Declared after the two entries because the filter made by currentLines() reads them.
    ADPayrollPanel panel_{currentLines(), stepFailed, {.byUser = "Sequential, NoGroup"}};
};

} // namespace

void FPYADPayroll() {
    runWindow<ADPayrollForm>({"FPYADPayroll", "Error - FPYADpayroll "});
}

} // namespace qarmo
