/*
 * Runs the payroll jobs that cover a range of employees and dates: creating, recalculating and
 * deleting. Each function at the end opens a window derived from RangeDialog, whose process()
 * override does the work. Calculation leaves the work to the routine py_createpayrollAll, while
 * Deletion removes the rows itself after a question. A/D payroll can be deleted once the range
 * holds no payroll, so payroll has to go first.
 */
#include "common/range_dialog.h"
#include "payroll/payroll.h"
#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/routine_codes.h"

namespace qarmo {
namespace {

class Calculation : public RangeDialog {
public:
    Calculation(Mode mode, std::string caption, std::string heading, std::string errorPrefix)
        : RangeDialog{std::move(caption), std::move(heading), std::move(errorPrefix)}, mode_{mode} {}

private:
    bool process() override {
        // The period is checked first, so nobody is asked about overwriting when there is no
        // current period to calculate for.
        if (!hasCurrentPeriod() || !mayOverwrite()) {
            finish(Response::Cancelled);
            return false;
        }
        callRoutine("py_createpayrollAll", employees.from, employees.to, dates.from, dates.to, Glo.CurrentPeriod, mode_,
                    Glo.CurrentLogin);
        // The rows are counted after the routine, so the number covers all unapproved payrolls now
        // in the range that this login may see.
        message(std::to_string(unapprovedPayrolls()) + " payroll records have been created successfully", "Information",
                Icon::Information);
        return true;
    }

    static bool hasCurrentPeriod() {
        if (Glo.CurrentPeriod.get() != 0)
            return true;
        message("Current Period not available! Choose it first!", "Warning", Icon::Stop);
        return false;
    }

    [[nodiscard]] bool mayOverwrite() const {
        // Recalculate short-circuits the test and asks nothing. In Create mode 0 unapproved rows
        // pass silently, while 3 rows bring up the question, and a refusal stops the run.
        return mode_ == Mode::Recalculate || unapprovedPayrolls() == 0 ||
               confirm("Payroll of this payment period already exists|Do you want to overwrite unapprove payroll?");
    }

    [[nodiscard]] int unapprovedPayrolls() const {
        return countRows(PYR, inRangeSeenByLogin(PYR) && equals(PYR.Approved, 0));
    }

    Mode mode_;
};

/// Deletes the range's unapproved payroll, or A/D payroll.
template <class Documents>
class Deletion : public RangeDialog {
public:
    Deletion(Documents& documents, const std::string& noun, std::string errorPrefix)
        : RangeDialog{"Process Delete " + noun, "Process Delete " + noun + " ", std::move(errorPrefix)},
          documents_{documents}, noun_{noun} {}

protected:
    // Called before the question is put, so a subclass that refuses here spares the user a
    // confirmation that would lead nowhere.
    virtual bool mayDelete() { return true; }

private:
    bool process() override {
        if (countRows(documents_, inRangeSeenByLogin(documents_)) == 0)
            return true;
        if (!mayDelete() || !confirm("Unapprove " + noun_ + " of payment period " + dates.text() +
                                     " will delete!|Do you want to continue?"))
            return false;
        // The extra condition keeps approved rows, which the range alone would include.
        deleteRows(documents_, inRangeSeenByLogin(documents_) && equals(documents_.Approved, 0));
        return true;
    }

    Documents& documents_;
    std::string noun_;
};

class ADPayrollDeletion : public Deletion<PY_ADPayroll> {
public:
    ADPayrollDeletion() : Deletion{PAPY, "A/D Payroll", "Error on TPYProcessdelADPayroll - "} {
        control(dates.to).setPrompt("To.Date:");
    }

private:
    bool mayDelete() override {
        // Counts approved and unapproved payroll alike, so a single approved payroll in the range
        // is enough to block the deletion.
        if (countRows(PYR, inRangeSeenByLogin(PYR)) == 0)
            return true;
        message("Payroll " + dates.text() + " already exists|Delete it first!", "Warning!", Icon::Stop);
        return false;
    }
};

} // namespace

void TPYProcessCreatePayroll() {
    runWindow<Calculation>("TPYProcessCreatePayroll", Mode::Create, "Process Create Payroll", "Process Create Payroll",
                           "Error on TPYProcessCreatePayroll - ");
}

void TPYProcessRecalPayroll() {
    runWindow<Calculation>("TPYProcessRecalPayroll", Mode::Recalculate, "Process Recalculation Payroll",
                           "Process Recalculate Payroll", "Error on TPYProcessRecalPayroll - ");
}

void TPYProcessDelPayroll() {
    runWindow<Deletion<PY_Payroll>>("TPYProcessDelPayroll", PYR, "Payroll", "Error on TPYProcessdelPayroll - ");
}

void TPYProcessDelADPayroll() {
    runWindow<ADPayrollDeletion>("TPYProcessDelADPayroll");
}

} // namespace qarmo
