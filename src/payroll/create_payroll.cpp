#include "common/employee_lookup.h"
#include "frame/dialog.h"
#include "payroll/payroll.h"
#include "tables/employees/PY_Employee.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

class CreatePayroll : public Dialog {
public:
    CreatePayroll() : Dialog{"Create Payroll"} {
        whom_ = Whom::All;
        setContent({
            option("Create :", whom_, {{"All", Whom::All}, {"Specific Employee", Whom::OneEmployee}}),
            lookupEntry("Employee ID :", employee_, visibleEmployee(Unknown::Pick)).shownWhen([this] {
                return whom_ == Whom::OneEmployee;
            }),
        });
    }

private:
    enum class Whom { All = 1, OneEmployee = 2 };

    bool takeOk() override {
        // One whom the user may not see is taken as a number that names nobody: there is nothing to create.
        if (whom_ == Whom::OneEmployee && !maySeeEmployee(employee_))
            return true;
        if (countRows(PYR, scope() && equals(PYR.Approved, 1)) > 0) {
            confirm("Payroll of This Payment Period have(s) been approve|Unapprove it first!");
            return false;
        }
        if (countRows(PYR, scope()) > 0 &&
            !confirm("Payment Period already exists in Payroll|Do you want to overwrite Payroll?")) {
            finish(Response::Cancelled);
            return false;
        }
        return attempt([this] { create(); });
    }

    [[nodiscard]] Sql scope() const {
        return equals(PYR.PmtID, period_) && (whom_ == Whom::All ? Sql{} : equals(PYR.EmpID, employee_));
    }

    /// The routines replace the unapproved payroll themselves, so after a failure the old one is still there.
    void create() const {
        if (whom_ == Whom::All)
            callRoutine("py_createpayroll", period_, Glo.CurrentPeriod);
        else
            callRoutine("py_createpayrollEmp", period_, Glo.CurrentPeriod, employee_);
    }

    int period_ = PMP.PmtID;
    Int16Field whom_;
    TextField employee_{10};
};

} // namespace

void FCreatePayroll() {
    runWindow<CreatePayroll>({"FCreatePayroll", "Error on FCreatePayroll - "});
}

} // namespace qarmo
