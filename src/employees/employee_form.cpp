/*
 * Takes an employee record from opening to OK or Cancel, with EMP as the record that the steps
 * share. A new employee gets a number in opening(), and selecting the payment lines tab may insert
 * the row before OK. From then on save() updates instead of inserting, and cancelled() has to
 * delete what was stored as well as return the number. When an existing employee is opened,
 * number_ stays empty and cancelling has nothing to undo.
 */
#include "employees/employee_form.h"

#include "common/receivable_defaults.h"
#include "employees/employees.h"
#include "employees/payment_lines.h"
#include "frame/settings.h"
#include "tables/employees/PY_EmpBank.h"

namespace qarmo {
namespace {

bool mayOpen() {
    if (receivableDefaultsComplete())
        return true;
    message("Check Set Default Employee and complete it!", "Warning!", Icon::Stop);
    return false;
}

/// Pay that the fixed lines leave over must have a line to go to.
bool hasOpenLine(const Sql& kind = {}) {
    // Without a kind, an open line of either sort counts.
    return countRows(EBK, ownPaymentLines() && equals(EBK.Fixed_, 0) && kind) > 0;
}

} // namespace

EmployeeForm::EmployeeForm()
    : Form{{.table = EMP, .caption = "Update Employee", .identifiedBy = &EMP.EmpName}}, standAlone_{isStandAlone()},
      basePayAtOpening_{inserting() ? Decimal{} : EMP.BasePay.get()}, paymentLines_{paymentLinesOnForm()} {
    // Must come before the tabs are built, because userEntry() looks at the names in the settings
    // at that moment.
    settings_.fetch(1);
    setContent({sheet({identityTab(), payrollTab(), taxTab(), userDefinedTab(), remarksTab(), paymentLinesTab()})});
    attachRules();
}

void EmployeeForm::primeFields() {
    EMP.TerminationStatus = TerminationStatus::Active;
    EMP.Gender = Gender::Male;
    EMP.MARITAL_STATUS = MaritalStatus::Single;
    EMP.OVERTIMECALC = OvertimeCalc::NetOvertime;
    EMP.EntityID = Glo.CurrentEntityID.get();
    EMP.SiteID = Glo.CurrentSiteID.get();
    EMP.ADDEDBY = Glo.CurrentLogin.get();
}

bool EmployeeForm::mayDelete() {
    return mayOpen();
}

bool EmployeeForm::opening() {
    // Comes before a number is taken, so a refused opening uses none up.
    if (!mayOpen())
        return false;
    if (changing())
        EMP.CHANGEDBY = Glo.CurrentLogin.get();
    if (!inserting())
        return true;
    number_ = EmployeeNumber::take();
    if (number_)
        EMP.EmpID = number_->id();
    return number_.has_value();
}

bool EmployeeForm::requiredFieldsFilled() {
    std::vector<const Field*> required{&EMP.EmpNo,    &EMP.DOB,     &EMP.SecurityLvlID,
                                       &EMP.HIREDATE, &EMP.GradeID, &EMP.WorkTypeID};
    // The GL group entry is hidden when the payroll stands alone; requiring it there would leave
    // the clerk with a field he cannot fill.
    if (!standAlone_)
        required.push_back(&EMP.GLGROUPID);
    required.insert(required.end(), {&EMP.ProfileID, &EMP.RATETYPE, &EMP.Ccy, &EMP.Pmt_Mtd, &EMP.PMT_MTDOS});
    if (hasPaymentPointPay())
        required.push_back(&EMP.Pmt_PointID);
    required.insert(required.end(), {&EMP.Pmt_PeriodType, &EMP.PMT_PERIODTYPEOS});
    if (hasResigned())
        required.push_back(&EMP.TERMINATIONDATE);
    // A dimension without a caption has a hidden entry and is skipped for the same reason.
    for (const Dimension& dimension : dimensions())
        if (const TextField& code = groupCodeOf(EMP, dimension.number); control(code).isShown())
            required.push_back(&code);
    return allFilled(required);
}

void EmployeeForm::insertEarly() {
    // The tests guard the save: selecting the tab again after a successful insert does nothing,
    // and a half-filled form is not stored.
    if (inserting() && !insertedEarly() && requiredFieldsFilled() && !trySave())
        control(EMP.EmpNo).focus();
}

bool EmployeeForm::takeOk() {
    if (viewing())
        return true;
    if (!requiredFieldsFilled())
        return false;
    // A date typed while the status was Resigned would otherwise be stored with an active
    // employee.
    if (!hasResigned())
        EMP.TERMINATIONDATE.clear();
    return Form::takeOk();
}

bool EmployeeForm::check() {
    if (!hasBankPay())
        return true;
    const Control lines = paymentLines_.control();
    if (!EMP.isLoaded() || countRows(EBK, ownPaymentLines()) == 0) {
        lines.focus();
        return false;
    }
    // If both methods are in use, an open line of each kind is needed: an open bank line does not
    // make up for a cash line that is fixed. The last test covers methods that match neither of
    // these two.
    if (eitherMethodIs(PayMethod::Cash) && !hasOpenLine(equals(EBK.CashBank_, PaymentLineKind::Cash)))
        return refuse(lines, "Must have one or more NoFixed Cash!");
    if (eitherMethodIs(PayMethod::BankTransfer) && !hasOpenLine(equals(EBK.CashBank_, PaymentLineKind::Bank)))
        return refuse(lines, "Must have one or more NoFixed Bank!");
    return hasOpenLine() || refuse(lines, "Must have one or more NoFixed Cash/Bank!");
}

void EmployeeForm::save() {
    EMP.isLoaded() ? EMP.update() : EMP.insert();
}

void EmployeeForm::cancelled() {
    if (!number_)
        return;
    // The deletes share one transaction, so a failure among them leaves the employee whole. The
    // number is given back after them, when its rows are gone.
    Transaction transaction;
    if (insertedEarly()) {
        // Another clerk may have created payroll for everyone in the meantime.
        execute({"delete from PY_ADPayroll where EmpID = ?", number_->id()});
        execute({"delete from PY_Payroll where EmpID = ?", number_->id()});
        execute({"delete from PY_Employee where EmpID = ?", number_->id()});
        execute({"delete from ARCustomer where CustID = ?", number_->id()});
    }
    number_->giveBack();
    transaction.commit();
}

void FTPYEmployee() {
    runWindow<EmployeeForm>("FTPYEmployee");
}

} // namespace qarmo
