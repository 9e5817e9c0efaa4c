// One component's amounts, for all employees of its profile.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "common/pay_codes.h"
#include "frame/dialog.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"

namespace qarmo {
namespace {

// Lists the components of the current payment period whose amounts are entered in the A/D payroll.
// ADP is joined only for the description.
ListDeclaration enteredComponents() {
    return {.table = ADL,
            .columns = {{"Profile ID", ADL.ProfileID},
                        {"Description", ADP.Description, "@s20"},
                        {"Payment ID", ADL.PmtID, "@n-7"},
                        {"A/D", ADL.AD_},
                        {"A/D No", ADL.ADNo},
                        {"A/D Name", ADL.ADName},
                        {"Default Value", ADL.Default_Value},
                        {"GL Account", ADL.GL_Account},
                        {"Limit Type", ADL.LimitType},
                        {"Limit Default", ADL.LimitDefault}},
            .joins = {{ADP, ADL.ProfileID}},
            .filter = equals(ADL.PmtID, Glo.CurrentPmt) && isEnteredComponent()};
}

class ComponentList : public ListWindow {
public:
    ComponentList() : ListWindow{"User Entry A/D & Annual Bonus By A/D Profile Component", enteredComponents()} {
        // The key fields are read from ADL's buffer when the button is pressed, so the selected
        // row must be in it by then.
        const Control enter =
            list.rowButton("A/D Payroll", [] { FPYADPayroll2(ADL.PmtID, ADL.AD_, ADL.ADNo, ADL.ProfileID); });
        enter.needs("Change").enabledWhen([this] { return list.hasRow(); });
        // Activating a row goes through the button rather than opening the window directly. A user
        // without the Change right, or an empty list, therefore gets nothing from it.
        list.onActivate([enter] {
            if (enter.isEnabled())
                enter.postAccepted();
        });
        setContent({.buttons = {enter}});
    }
};

/// A loan instalment is always limited, by what is owed.
bool holdToOwnLimit() {
    // The condition is handed to the database by componentIs(), so it does not depend on what
    // ADL's buffer holds. A loan instalment among the deductions is held even with UseLimit 0; one
    // among the additions only if it uses a limit.
    return holdToLimit(equals(ADL.UseLimit, 1) ||
                       (equals(ADL.ValueFormula, ValueFormula::LoanInstalment) && equals(ADL.AD_, "D")));
}

/// Each amount is stored as it is entered: OK and Cancel only close the window.
class ComponentEntry : public Dialog {
public:
    // The filter names one component by period, kind and number, and takes the profile from the
    // employee's record, so the list shows those who belong to the profile now. visibleEmployees()
    // is a further condition on the same rows.
    ComponentEntry(int period, const std::string& kind, int number, const std::string& profile)
        : Dialog{"A/D Payroll for Each Component"},
          lines_{onlyEdited({.table = PAPY2,
                             .columns = {Column{"A", PAPY.Approved}.tick(),
                                         {"Employee ID", PAPY2.EmpID},
                                         {"Name", EMP.EmpName},
                                         Column{"Amount", PAPY2.Amount_}.editable(holdToOwnLimit)},
                             .joins = {{PAPY, PAPY2.EmpID, PAPY2.PmtID}, {EMP, PAPY2.EmpID}},
                             .filter = equals(PAPY2.PmtID, period) && equals(PAPY2.AD_, kind) &&
                                       equals(PAPY2.ADNo, number) && equals(EMP.ProfileID, profile) &&
                                       visibleEmployees()})} {
        setViewOnly(request() == Request::View);
        // Loads the component for the headings; the list is filtered by the constructor's
        // arguments and does not need it.
        ADL.fetch(profile, kind, number, period);
        // Asked for the selected row: the line of an employee whose payroll is approved cannot be
        // edited, while the others in the list can.
        lines_.changeButton().enabledWhen([] { return PAPY.Approved != 1; });
        setContent({generalTab({display("Profile ID:", ADL.ProfileID)
                                    .beside(descriptionOf(ADL.ProfileID, ADP.ProfileID, ADP.Description)),
                                display("A/D Name:", ADL.ADName).beside(label(captionOf(componentKinds, kind)).bold()),
                                display("Payment period ID:", [period] { return period; })}),
                    lines_.searchBar(), lines_.panel()});
    }

private:
    bool takeOk() override { return true; }

    SqlList lines_;
};

} // namespace

void TPYADPayroll2() {
    runWindow<ComponentList>("TPYADPayroll2");
}

void FPYADPayroll2(std::int32_t paymentPeriod, const std::string& kind, std::int16_t number,
                   const std::string& profile) {
    runWindow<ComponentEntry>({"FPYADPayroll2", "Error - FPYADpayroll2 "}, paymentPeriod, kind, number, profile);
}

} // namespace qarmo
