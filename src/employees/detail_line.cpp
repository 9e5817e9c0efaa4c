// An employee's own value of one component in one payment period.
#include "common/pay_codes.h"
#include "common/value_formulas.h"
#include "employees/employees.h"
#include "frame/form.h"
#include "pickers/period_filters.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/additions_deductions/codes.h"
#include "tables/employees/PY_EmpDtl.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <algorithm>

namespace qarmo {
namespace {

using enum ValueFormula;

// FactorOfBasePay has no entry here because formulaName() words it itself, with its percentage.
const Choices valueFormulas{{"From Master", FromMaster},           {"Overtime & Losttime", OvertimeAndLostTime},
                            {"Daily Rate Emp", DailyRate},         {"Lenght of Service", LengthOfService},
                            {"Leave Substitute", LeaveSubstitute}, {"Annual Bonus", AnnualBonus},
                            {"Loan Installment", LoanInstalment},  {"User-entry", UserEntry}};
const Choices weightBases{{"Every Payment", WeightBasis::EveryPayment},
                          {"Complete attendance", WeightBasis::CompleteAttendance},
                          {"Days Present", WeightBasis::DaysPresent},
                          {"Days Absent", WeightBasis::DaysAbsent},
                          {"Normal Hours worked", WeightBasis::NormalHours},
                          {"Total Hours worked", WeightBasis::TotalHours},
                          {"Week", WeightBasis::Weeks},
                          {"Min Overtime Sch", WeightBasis::DaysWithMinimumOvertime},
                          {"Days Present & Leave", WeightBasis::DaysPresentAndLeave}};

// Shows one detail line together with the component it comes from. What is shown or enabled is
// mostly settled once, in the constructor, from the rows fetched there.
class DetailLineForm : public Form {
public:
    DetailLineForm()
        : Form{{.table = EMD,
                .caption = "Update Employee Detail",
                .identifiedBy = &EMD.EmpID,
                .insertAllowed = false,
                .deleteAllowed = false}} {
        // The employee must be fetched first, since the profile is part of the key that finds the
        // component.
        employee_.fetch(EMD.EmpID);
        component_.fetch(employee_.ProfileID, EMD.AD_, EMD.ADNo, EMD.PmtID);
        // Open means that no approved payroll exists for this employee and period; having no
        // payroll at all also counts as open. It governs the value fields, while a closed period
        // is handled at the OK button.
        const bool open = countRows(PYR, equals(PYR.EmpID, EMD.EmpID) && equals(PYR.PmtID, EMD.PmtID) &&
                                             equals(PYR.Approved, 1)) == 0;
        // The dates also appear when the component was not found, in line with appliesTo().
        const bool cutOff = !component_.isLoaded() || !component_.UseCOD_.empty();
        const FormulaFamilies families;
        // LimitValue has two controls: a number for UserEntry and a tick for LoanInstalment. With
        // UserEntry the limit shows and the A/D value is hidden; with LengthOfService the A/D
        // value shows with "/ year" and From Date is the hire date. Without a component all of
        // them show, but From Date stays with the component, because that choice uses
        // formulaAmong().
        setContent({generalTab({
            entry("A/D No:", EMD.ADNo),
            option("Addition/Deduction", EMD.AD_, componentKinds),
            entry("Payment Period ID:", EMD.PmtID),
            display("Formula:", [this] { return formulaName(); }).width(35),
            display(" ", [this] { return captionOf(weightBases, component_.WhenFormula); })
                .show(component_.isLoaded() && families.isWeighted(component_.ValueFormula)),
            flags(families),
            entry("A/D Value:", EMD.ADValue)
                .beside(label("/ year").show(appliesTo({LengthOfService})))
                .show(appliesTo({FromMaster, LengthOfService, LoanInstalment}))
                .enable(open),
            entry("Limit Value:", EMD.LimitValue).show(appliesTo({UserEntry})).enable(open),
            qarmo::check("Fixed Loan", EMD.LimitValue).show(appliesTo({LoanInstalment})).enable(open),
            qarmo::check("Use Cut Off Date", component_.UseCOD_).disable(),
            entry("From Date:", formulaAmong({LengthOfService}) ? employee_.HIREDATE : component_.FromDate)
                .show(cutOff)
                .disable(),
            entry("To Date:", component_.ToDate).show(cutOff).disable(),
        })});
        // Viewing keeps the button whatever the period, since nothing is stored then. Otherwise a
        // closed period blocks OK even if the fields above are enabled.
        okButton().enable(viewing() || !isClosed(EMD.PmtID));
    }

private:
    // These flags belong to the component and not to the employee's line, so the whole row is
    // disabled. The families are read while the row is built and not kept, which lets the
    // constructor pass a local object.
    Control flags(const FormulaFamilies& families) {
        // A loaded component of kind "D" does not show the flag, whatever its formula; for other
        // kinds the formula's family decides.
        const bool mayRepayLoans =
            component_.AD_ != "D" && (!component_.isLoaded() || families.mayRepayLoans(component_.ValueFormula));
        return row({qarmo::check("Print", component_.Print_), qarmo::check("Taxable", component_.Taxable),
                    qarmo::check("Calculate", component_.Calculate_),
                    qarmo::check("Tax Benefit", component_.TaxBenefit),
                    qarmo::check("Loan Deductible", component_.Loan_).show(mayRepayLoans)})
            .disable();
    }

    // Answers false when the component was not found, where appliesTo() answers true. Use this one
    // where a missing component must not count as a match.
    [[nodiscard]] bool formulaAmong(std::initializer_list<ValueFormula> formulas) const {
        return component_.isLoaded() && std::ranges::count(formulas, component_.ValueFormula.as<ValueFormula>()) > 0;
    }

    /// Of a component that the employee's profile no longer has, nothing is hidden.
    [[nodiscard]] bool appliesTo(std::initializer_list<ValueFormula> formulas) const {
        return !component_.isLoaded() || formulaAmong(formulas);
    }

    [[nodiscard]] std::string formulaName() const {
        if (!component_.isLoaded())
            return "";
        // F is a fraction, so 0.25 is shown as 25 percent. This has to come before the lookup
        // below, whose list lacks this formula.
        if (formulaAmong({FactorOfBasePay}))
            return "Factor of Base Pay (" + (component_.F * 100).text() + " %)";
        return captionOf(valueFormulas, component_.ValueFormula);
    }

    // Both rows are members because controls are bound to their fields and the formula's lambdas
    // read component_ after the constructor has returned.
    PY_Employee employee_;
    PY_ADProfileDtl component_;
};

} // namespace

void FPYEmpDtl() {
    runWindow<DetailLineForm>("FPYEmpDtl");
}

} // namespace qarmo
