// The bonus that is typed into the payroll itself, in a period whose bonus is entered by hand.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "common/payroll_grouping.h"
#include "common/payroll_recalculation.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/payroll/codes.h"

namespace qarmo {
namespace {

// Lets one amount of an existing payroll be entered, the annual bonus, and recalculates the
// payroll with it. The remaining fields only identify the employee and the period.
class BonusForm : public Form {
public:
    BonusForm()
        : Form{{.table = PYR,
                .caption = "Annual Bonus",
                .title = FormTitle::Mode,
                .insertAllowed = false,
                .deleteAllowed = false}} {
        service_ = lengthOfService(PYR.EmpID, PYR.PmtID);
        setContent({entry("Payment Period ID:", PYR.PmtID).disable(),
                    describedCode("Employee ID:", PYR.EmpID, EMP.EmpID, EMP.EmpName),
                    display("Job Title:", PYR.JobTitle),
                    descriptionOf(PYR.EmpID, EMP.EmpID, EMP.HIREDATE).setPrompt("Hire Date:"),
                    display("Length of Service:", service_), groupingOf(PYR),
                    entry("Annual Bonus:", PYR.AnnualBonus).rule(notNegative())});
        // An approved payroll can still be opened, but its OK is disabled unless the form is
        // merely viewing, where OK writes nothing.
        okButton().enable(viewing() || PYR.Approved != 1);
    }

private:
    void opened() override { control(PYR.AnnualBonus).focus(); }

    /// The database refuses the bonus if the payroll has been approved meanwhile.
    bool takeOk() override {
        // Viewing ends here with success and without a transaction. Otherwise the result of
        // attempt decides, so a database error keeps the form from completing.
        return viewing() || attempt([] {
                   Transaction transaction;
                   // Writes the single column, so other columns of the payroll are not overwritten
                   // with values read when the form opened. It precedes the recalculation, which
                   // has to find the new bonus stored; the shared transaction keeps a bonus from
                   // being saved without its recalculated payroll.
                   PYR.updateOnly({&PYR.AnnualBonus});
                   recalculatePayroll(PYR.EmpID, PYR.PmtID);
                   transaction.commit();
               });
    }

    TextField service_{30};
};

} // namespace

void TPYAnnualBonus() {
    // Payrolls appear only if their period takes its bonus by user entry; in a period with another
    // bonus mode the list is empty. PMP is joined for that test alone, as none of its columns is
    // shown. Both insert and remove are withheld, which leaves changing the bonus.
    ListDeclaration bonuses{.table = PYR,
                            .columns = {Column{"A", PYR.Approved}.tick(),
                                        {"Payment ID", PYR.PmtID},
                                        {"Employee ID", PYR.EmpID},
                                        {"Name", EMP.EmpName},
                                        {"Job Title", PYR.JobTitle},
                                        {"Profile ID", PYR.ProfileID},
                                        {"Annual Bonus", PYR.AnnualBonus}},
                            .joins = {{PMP, PYR.PmtID}, {EMP, PYR.EmpID}},
                            .filter = equals(PYR.PmtID, Glo.CurrentPmt) &&
                                      equals(PMP.AnnualBonus1_, BonusMode::UserEntry) && visibleEmployees(),
                            .order = {&PYR.EmpID},
                            .form = FPYAnnualBonus,
                            .insert = notOffered,
                            .remove = notOffered,
                            .buttons = {"", "&Change", ""}};
    runList("TPYAnnualBonus", "Annual Bonus", sortedByEveryColumn(std::move(bonuses)));
}

void FPYAnnualBonus() {
    runWindow<BonusForm>("FPYAnnualBonus");
}

} // namespace qarmo
