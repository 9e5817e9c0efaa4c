// Two dialogs create A/D payroll in bulk. They differ in whether the box asks to keep or to reset entered amounts.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "common/range_dialog.h"
#include "tables/routine_codes.h"

namespace qarmo {
namespace {

// Wording and starting choice of one dialog. The box stands for a mode and not for yes or no:
// ticking "Reset" and clearing "Add new component only" both yield ADPayrollMode::Reset.
struct Variant {
    const char* name;
    const char* errorPrefix;
    const char* employeeHeading;
    const char* box;
    /// The box is ticked at first.
    ADPayrollMode ticked;
    ADPayrollMode unticked;
    const char* question;
};

class Creation : public RangeDialog {
public:
    // The mode belongs to create() and is shared by the check box, which writes it, and process(),
    // which reads it.
    Creation(const Variant& variant, IntegerField& mode)
        : RangeDialog{"Process Create A/D Payroll",
                      "Process Create Addition/Deduction Payroll",
                      variant.errorPrefix,
                      {check(variant.box, mode).values(variant.ticked, variant.unticked)}},
          question_{variant.question}, mode_{mode} {
        mode = variant.ticked;
        employeeEntries.setCaption(variant.employeeHeading);
    }

private:
    bool process() override {
        // Adding what is missing goes straight to the routine, without a count or a question. A
        // reset asks first if the range holds entered lines; after a No the routine is skipped,
        // but the result is still true.
        if (mode_ == ADPayrollMode::AddMissing || !hasEnteredLines() || confirm(question_))
            callRoutine("PY_CreateADPYEmpAll", employees.from, employees.to, dates.from, dates.to, Glo.CurrentLogin,
                        mode_);
        return true;
    }

    [[nodiscard]] bool hasEnteredLines() const {
        // One matching line in the range is enough. Lines of employees whom the login may not see
        // do not raise the question.
        return countRows(PAPY2, inRangeSeenByLogin(PAPY2) && componentIs(isEnteredComponent())) > 0;
    }

    const char* question_;
    const IntegerField& mode_;
};

void create(const Variant& variant) {
    // Creation keeps a reference to this field, so it has to live until runWindow returns.
    Int16Field mode;
    runWindow<Creation>({variant.name, variant.errorPrefix}, variant, mode);
}

} // namespace

void TPYProcessADPayroll() {
    create({.name = "TPYProcessADPayroll",
            .errorPrefix = "Error on TPYProcessADPayroll - ",
            .employeeHeading = "Employee ID",
            .box = "Add new component only",
            .ticked = ADPayrollMode::AddMissing,
            .unticked = ADPayrollMode::Reset,
            .question = "User Entry A/D Payroll of this payment period already exists|"
                        "Do you want to overwrite unapprove payroll?"});
}

void TPYProcessUEntAnnBonus() {
    create({.name = "TPYProcessUEntAnnBonus",
            .errorPrefix = "Error on TPYProcessUserEntry&AnnualBonus - ",
            .employeeHeading = "Employee ID:",
            .box = "Reset",
            .ticked = ADPayrollMode::Reset,
            .unticked = ADPayrollMode::AddMissing,
            .question = "User Entry A/D and Annual Bonus of this payment period already exists|"
                        "Do you want to overwrite unapprove payroll?"});
}

} // namespace qarmo
