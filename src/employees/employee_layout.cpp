// The six tabs of the employee form, and what each shows for which terms.
#include "common/pay_codes.h"
#include "employees/employee_form.h"
#include "employees/employees.h"
#include "frame/lookup.h"
#include "organisation/organisation.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/income_tax/PY_TaxGroup.h"
#include "tables/organisation/PY_GLGroup.h"
#include "tables/organisation/PY_Grade.h"
#include "tables/organisation/PY_PaymentPoint.h"
#include "tables/organisation/PY_SecurityLvl.h"
#include "tables/organisation/PY_WorkType.h"
#include "tables/suite/KVCURRENCY.h"
#include "tables/suite/KVEntity.h"
#include "tables/suite/KVSITE.h"

#include <algorithm>

namespace qarmo {
namespace {

/// A typed code that does not exist is cleared; only the "..." opens the picker.
Control codeEntry(std::string prompt, Field& code, Field& key, Handler picker, const Field& description) {
    // The description is passed by address and must outlive the control; the callers pass fields
    // of the tables.
    return lookupEntry(std::move(prompt), code, {key, std::move(picker), &description, {}, Unknown::Clear});
}

/// Pay, rates and days of leave: none has a meaning below zero.
Control termEntry(std::string prompt, Field& term) {
    return entry(std::move(prompt), term).rule(notNegative());
}

/// Of pay, like the rest of the tab's amounts: without the Base Pay right the user sees its prompt and unit alone.
Control rateEntry(std::string prompt, Field& amount, std::string unit) {
    // Built on termEntry(), so the rule against negative amounts holds here too.
    return termEntry(std::move(prompt), amount).beside(label(std::move(unit)));
}

/// Before a rate type is chosen, every rate can be typed.
Condition rateTypeAmong(std::vector<RateType> types) {
    // The condition runs long after this function has returned, so it owns the list of types. It
    // reads the rate type afresh on each call and thus follows the clerk's choice.
    return [types = std::move(types)] {
        return EMP.RATETYPE.empty() || std::ranges::count(types, EMP.RATETYPE.as<RateType>()) > 0;
    };
}

/// A field of the company's own, in use once the settings give it a name.
Control userEntry(const TextField& name, Field& field) {
    // The name serves as both prompt and switch. It is tested once, when the tab is built, so a
    // name set later does not bring the field into an open form.
    return entry(name, field).show(!name.empty());
}

void choosePicture() {
    // If no file is chosen, the present picture stays.
    if (const auto path =
            chooseFile("Picture File", {"All Files (*.*)", "JPG (*.JPG *.jpg)", "GIF (*.GIF *.gif)"}, EMP.PICTUREFILE))
        EMP.PICTUREFILE = *path;
}

} // namespace

Control EmployeeForm::identityTab() {
    const Control groupings = column({
        codeEntry("Work Type:", EMP.WorkTypeID, WRT.WorktypeID, TPYWorkType, WRT.Description),
        codeEntry("GL Group ID:", EMP.GLGROUPID, GLG.ID, TPYGLGroup, GLG.Description).show(!standAlone_),
    });
    // The groupings follow Work Type and GL Group in the order in which dimensions() gives them.
    // The button of an entry keeps a reference to its dimension, so these objects must outlive the
    // form.
    for (const Dimension& dimension : dimensions())
        groupings.add(groupingEntry(dimension));

    // The drop that uses these choices is built but hidden, so the clerk does not choose a hire
    // type here.
    const Choices hireTypes{{"New Hire", HireType::NewHire},
                            {"Transfer from other Branch", HireType::FromOtherBranch},
                            {"Transfer from other company", HireType::FromOtherCompany}};
    const Control identity = column({
        display("Employee ID:", EMP.EmpID).bold(),
        entry("Employee No.:", EMP.EmpNo),
        entry("Name:", EMP.EmpName).width(36),
        entry("Address:", EMP.ADDRESSEMP).width(36),
        entry("Date of Birth:", EMP.DOB),
        fileDrop("Security Level:", EMP.SecurityLvlID, SCL.Description, SCL.ID),
        entry("Hire Date:", EMP.HIREDATE).beside(qarmo::check("Probation", EMP.Probation)),
        drop("Hire Type:", EMP.HIRETYPE, hireTypes).hide(),
        fileDrop("Grade:", EMP.GradeID, GRD.Description, GRD.GradeID),
        entry("Job Title:", EMP.JobTitle).width(36),
    });
    return tab("ID && Grouping", {row({identity, groupings})});
}

Control EmployeeForm::groupingEntry(const Dimension& dimension) {
    const Control costCentres = button("Cost Center", [this, &dimension] {
        // Hands the view mode on, so that an employee opened for viewing has the split opened for
        // viewing too.
        callWith(viewing() ? Request::View : Request::None, TPYEmpCC, EMP.EmpID.get(), dimension.number);
    });
    // A single "&" in a prompt marks the shortcut letter, and a doubled one is shown as a plain
    // "&". The caption "R&D" is passed as "R&&D" and reads as "R&D".
    const std::string prompt = replaced(dimension.caption(), "&", "&&");
    // The button needs a set of cost centres to split over. It is also hidden for a new employee,
    // because the split window reads the stored row and not the entries on this form. An empty
    // caption hides the whole entry, which takes the code out of the required fields as well.
    return codeEntry(prompt, groupCodeOf(EMP, dimension.number), dimension.codes.Code, dimension.picker,
                     dimension.codes.Description)
        .beside(costCentres.show(dimension.costCentreSet() != 0 && !inserting() && !standAlone_))
        .show(!prompt.empty());
}

Control EmployeeForm::payrollTab() {
    // The rate type decides which rates can be typed. Monthly enables Base Pay and Daily Rate,
    // Daily enables the same two, and Hourly enables Base Pay and Hourly Rate. With no type chosen
    // all three are enabled. Previous Base and the losttime and overtime rates do not depend on
    // it.
    const Control rates = column({
        codeEntry("Profile ID:", EMP.ProfileID, ADP.ProfileID, SelectPYADProfile, ADP.Description),
        drop("Rate Type:", EMP.RATETYPE, rateTypes),
        codeEntry("Currency ID:", EMP.Ccy, KVC.CurrencyID, SelectPYCurrency, KVC.Description),
        lookupEntry("Shift ID:", EMP.ShiftID,
                    {.key = SHF.ShiftID, .picker = SelectPYShift, .description = &SHF.ShiftName, .inAcceptAll = true}),
        termEntry("Base Pay:", EMP.BasePay)
            .enabledWhen(rateTypeAmong({RateType::Monthly, RateType::Daily, RateType::Hourly})),
        termEntry("Previous Base:", EMP.PREVBASE),
        termEntry("Daily Rate:", EMP.DAILYRATE).enabledWhen(rateTypeAmong({RateType::Monthly, RateType::Daily})),
        termEntry("Hourly Rate:", EMP.HOURLYRATE).enabledWhen(rateTypeAmong({RateType::Hourly})),
        drop("Overtime Calculation:", EMP.OVERTIMECALC, overtimeCalculations),
        rateEntry("Losttime Rate:", EMP.LOSTTIMERATE, "/ hour"),
        rateEntry("Overtime Rate:", EMP.OVERTIMERATE, "/ hour"),
        rateEntry("Fixed Losttime Rate:", EMP.FIXLOSTTIMERATE, "/ day"),
        rateEntry("Fixed Overtime Rate:", EMP.FIXOVERTIMERATE, "/ day"),
    });
    // hasResigned and hasPaymentPointPay are passed as functions, not called, so the fields react
    // while the clerk edits. requiredFieldsFilled() uses the same two: a field that is disabled or
    // hidden here is not demanded there, and a change to one side must keep to the other.
    const Control leaveAndPayment = column({
        termEntry("Annual Leave:", EMP.Annual_Leave),
        termEntry("Monthly Leave Accrual:", EMP.MONTHLY_LEAVE_ACC),
        rateEntry("Subs Leave  Amount (+):", EMP.LEAVE_SUBST_AMT, "/ day"),
        rateEntry("Subs Leave  Amount (-):", EMP.LEAVE_RED_AMT, "/ day"),
        option("", EMP.TerminationStatus,
               {{"Active", TerminationStatus::Active}, {"Resigned", TerminationStatus::Resigned}})
            .setPrompt("Termination Status:"),
        entry("Termination Date:", EMP.TERMINATIONDATE).enabledWhen(hasResigned),
        drop("Payment Method for Base Pay:", EMP.Pmt_Mtd, payMethods),
        drop("Payment Period Type for Base Pay:", EMP.Pmt_PeriodType, payFrequencies),
        drop("Payment Method for Other Salary:", EMP.PMT_MTDOS, payMethods),
        drop("Payment Period Type for Other Salary:", EMP.PMT_PERIODTYPEOS, payFrequencies),
        lookupEntry("Payment Point:", EMP.Pmt_PointID, {PAP.Pmt_PointID, TPYPaymentPoint})
            .shownWhen(hasPaymentPointPay),
    });
    return tab("Payroll", {row({rates, leaveAndPayment})});
}

Control EmployeeForm::taxTab() {
    // Used twice below, in opposite senses: it disables the tax group and shows the special rate.
    // The condition for the rate takes a copy, since it runs after this function has returned.
    const auto isSpecialist = [] { return EMP.TAXMTD == TaxMethod::Special; };
    return tab(
        "Tax",
        {
            entry("Tax ID (NPWP):", EMP.TaxID),
            drop("Tax Method:", EMP.TAXMTD, taxMethods),
            qarmo::check("Tax Benefit for Base Pay", EMP.TAXBENEFIT_).enabledWhen([] {
                // The benefit can be ticked under this one method; under the others the box stays
                // visible but disabled.
                return EMP.TAXMTD == TaxMethod::NetAndGrossUp;
            }),
            lookupEntry("Tax Group ID:", EMP.TaxGroupID,
                        {.key = TXG.TaxGroupID, .picker = SelectPYTaxGroup, .inAcceptAll = true})
                .enabledWhen(std::not_fn(isSpecialist)),
            termEntry("Special Tax Rate:", EMP.SPECIALTAXRATE).beside(label("%")).shownWhen([isSpecialist] {
                // Two cases show the rate. With the Special method it shows whatever the group;
                // with another method it takes an expatriate who also has a tax group. An
                // expatriate with an empty group therefore sees no rate until one is chosen.
                return isSpecialist() || (EMP.EXPATRIATE_ == 1 && !EMP.TaxGroupID.empty());
            }),
            option("", EMP.Gender, {{"Male", Gender::Male}, {"Female", Gender::Female}}).setPrompt("Gender"),
            option("", EMP.MARITAL_STATUS, {{"Single", MaritalStatus::Single}, {"Married", MaritalStatus::Married}})
                .setPrompt("Marital Status"),
            entry("Dependant:", EMP.Dependant).picture("@n3"),
            qarmo::check("Husband Work", EMP.COUPSTATUS).shownWhen([] {
                // Both conditions are needed: the box is hidden for a single woman and for a man
                // of either status, and it appears as soon as the second of the two choices fits.
                return EMP.Gender == Gender::Female && EMP.MARITAL_STATUS == MaritalStatus::Married;
            }),
            qarmo::check("Expatriate", EMP.EXPATRIATE_).disable(),
            qarmo::check("Retired", EMP.RETIRED_).enabledWhen(hasResigned),
        });
}

Control EmployeeForm::userDefinedTab() {
    // Each name from the settings is paired with the employee's field of the same kind and number.
    // If the settings name just STRING1 and PCT1, the tab shows two entries. A wrong pairing would
    // put a value under another field's name.
    return tab("User-Defined", {
                                   userEntry(settings_.STRING1, EMP.STRING1),
                                   userEntry(settings_.STRING2, EMP.STRING2),
                                   userEntry(settings_.STRING3, EMP.STRING3),
                                   userEntry(settings_.MONEY1, EMP.MONEY1),
                                   userEntry(settings_.MONEY2, EMP.MONEY2),
                                   userEntry(settings_.MONEY3, EMP.MONEY3),
                                   userEntry(settings_.PCT1, EMP.PCT1),
                                   userEntry(settings_.PCT2, EMP.PCT2),
                                   userEntry(settings_.DATE1, EMP.Date1),
                                   userEntry(settings_.DATE2, EMP.DATE2),
                               });
}

Control EmployeeForm::remarksTab() {
    // Added By and Changed By are for display; primeFields() and opening() fill them from the
    // current login.
    const Control entries = column({
        textBox("Remarks:", EMP.Remarks),
        entryWithButton("Picture File:", EMP.PICTUREFILE, choosePicture),
        fileDrop("Entity ID:", EMP.EntityID, KVE.Description, KVE.EntityID),
        fileDrop("Site ID:", EMP.SiteID, KVS1.DESCRIPTION, KVS1.SITEID),
        display("Added By:", EMP.ADDEDBY),
        display("Changed By:", EMP.CHANGEDBY),
    });
    // The image is bound to the same field as the Picture File entry, so both refer to one path.
    return tab("Remarks", {row({entries, image(EMP.PICTUREFILE)})});
}

Control EmployeeForm::paymentLinesTab() {
    // Shown under the same test that makes check() ask for payment lines, so the clerk can reach
    // the tab whenever lines are demanded. Selecting it tries to store a new employee first; if
    // required fields are still empty, nothing is stored, and check() later refuses because EMP is
    // not loaded.
    return tab("Cash && Bank", {paymentLines_.panel()}).shownWhen(hasBankPay).onSelected([this] { insertEarly(); });
}

} // namespace qarmo
