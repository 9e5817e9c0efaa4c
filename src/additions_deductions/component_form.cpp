// One component of a profile in one payment period.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/component_locks.h"
#include "common/pay_codes.h"
#include "common/value_formulas.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "pickers/period_filters.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/suite/GLCOA.h"
#include "tables/suite/KVPeriod.h"

namespace qarmo {
namespace {

using enum ValueFormula;

const Choices formulas{{"From Master", FromMaster},
                       {"Factor of Base Pay", FactorOfBasePay},
                       {"Overtime & Losttime", OvertimeAndLostTime},
                       {"Daily Rate Employee", DailyRate},
                       {"Length of Service", LengthOfService},
                       {"Leave Substitute", LeaveSubstitute},
                       {"Annual Bonus", AnnualBonus},
                       {"Loan Installment", LoanInstalment},
                       {"User Entry", UserEntry}};
const Choices weightBases{{"Every Payment", WeightBasis::EveryPayment},
                          {"Complete Attendance", WeightBasis::CompleteAttendance},
                          {"Days Present", WeightBasis::DaysPresent},
                          {"Days Absent", WeightBasis::DaysAbsent},
                          {"Normal Hours Worked", WeightBasis::NormalHours},
                          {"Total Hours Worked", WeightBasis::TotalHours},
                          {"Week", WeightBasis::Weeks},
                          {"Min Overtime Schedule", WeightBasis::DaysWithMinimumOvertime},
                          {"Day Present & Leave", WeightBasis::DaysPresentAndLeave}};
const Choices additionTaxItems{{"Natura Taxable", TaxItem::Natura},
                               {"Honorarium", TaxItem::Honorarium},
                               {"Insurance Premium", TaxItem::InsurancePremium},
                               {" - ", TaxItem::None}};
const Choices deductionTaxItems{{"Pension Premium / JHT", TaxItem::PensionPremium}, {" - ", TaxItem::None}};
const Choices limitTypes{{"Annual", LimitType::Annual},
                         {"Monthly", LimitType::Monthly},
                         {"Payroll", LimitType::Payroll},
                         {"Absolute", LimitType::Absolute}};

// What applies to which formula.

template <ValueFormula... Any>
bool formulaIs() {
    return ((ADL.ValueFormula == Any) || ...);
}

// These are pointers to functions, not results. The layout can hand them to shownWhen or
// std::not_fn, so the question is asked again after the formula has changed, while the rules call
// them directly.
constexpr auto hasDefault = formulaIs<FromMaster, LengthOfService>;
constexpr auto hasLimit = formulaIs<LeaveSubstitute, AnnualBonus, UserEntry>;
// The amounts of these formulas sit in the employees' payroll lines rather than in the component:
// check() drops the default value and the cut-off, and isLocked() looks for approved entries.
constexpr auto isSetPerEmployee = formulaIs<LeaveSubstitute, AnnualBonus, LoanInstalment, UserEntry>;
constexpr auto countsService = formulaIs<LengthOfService>;

bool isAddition() {
    return ADL.AD_ == "A";
}

bool mayRepayLoan(const FormulaFamilies& families) {
    return isAddition() && families.mayRepayLoans(ADL.ValueFormula);
}

/// A length of service has a limit date. A formula of attendance has a window, unless it is weighted by nothing.
bool offersCutOff(const FormulaFamilies& families) {
    // An attendance formula weighted by EveryPayment has no window; the same formula weighted by
    // DaysPresent has one. WhenFormula counts only for weighted formulas, so a value left in it by
    // an earlier choice does not matter to the others.
    return countsService() ||
           (families.countsAttendance(ADL.ValueFormula) &&
            (!families.isWeighted(ADL.ValueFormula) || ADL.WhenFormula != WeightBasis::EveryPayment));
}

// The rules of the entries.

/// Among the profile's other components of the period.
bool anotherHas(const Sql& condition) {
    // A stored component is left out by the number it was loaded with, not the one on screen: when
    // 3 is changed to 5, row 3 is skipped and an existing row 5 is still found. A component being
    // inserted has no row yet, so "false" leaves nothing out.
    const Sql itself =
        ADL.isLoaded() ? equals(ADL.AD_, ADL.AD_) && equals(ADL.ADNo, ADL.loadedValue(ADL.ADNo)) : Sql{"false"};
    return countRows(ADL, equals(ADL.ProfileID, ADL.ProfileID) && equals(ADL.PmtID, ADL.PmtID) &&
                              Sql{"not (?)", itself} && condition) > 0;
}

bool numberIsFree() {
    return ADL.ADNo.empty() || !anotherHas(equals(ADL.AD_, ADL.AD_) && equals(ADL.ADNo, ADL.ADNo)) ||
           refuse(control(ADL.ADNo), "This A/D Profile Detail Already Exists", "Warning!");
}

bool pickName() {
    PickerGlo.ADPro = ADL.AD_;
    return pickInto(ADL.ADNo, PAN.ADNo, SelectPYADNamePro);
}

void takeName() {
    if (ADL.ADNo.empty())
        return;
    if (!PAN.fetch(ADL.AD_, ADL.ADNo) && !pickName())
        control(ADL.ADNo).focus();
    ADL.ADName = PAN.ADName.get();
}

// The Taxable box is disabled without a tax item, so a tick left in it could not be taken out by
// hand.
void followTaxItem() {
    if (ADL.TaxItemID == TaxItem::None)
        ADL.Taxable.clear();
}

void presetAdditionTaxItem() {
    ADL.TaxItemID = formulaIs<AnnualBonus>() ? TaxItem::Honorarium : TaxItem::Natura;
}

// Runs for a new component and whenever the kind is accepted. Going from addition to deduction
// gives Taxable 0 and PensionPremium; going back gives Taxable 1 and, unless the formula is a
// bonus, Natura. A loan instalment is preset as not taxable.
void presetForKind() {
    ADL.Taxable = isAddition() && !formulaIs<LoanInstalment>() ? 1 : 0;
    ADL.Print_ = 1;
    ADL.Calculate_ = 1;
    // PensionPremium is no choice for an addition and has to be replaced; another item chosen for
    // an addition is kept.
    if (!isAddition())
        ADL.TaxItemID = TaxItem::PensionPremium;
    else if (ADL.TaxItemID == TaxItem::PensionPremium)
        presetAdditionTaxItem();
    // Comes last: an addition kept at TaxItem::None was just given Taxable 1, which is taken back
    // here.
    followTaxItem();
}

/// A second component of a formula that a profile may have only once becomes a user entry.
void allowOnlyOne(ValueFormula formula, const char* refusal) {
    // The search covers both kinds, so a bonus among the deductions also blocks one among the
    // additions. anotherHas() leaves out the component itself, so accepting its own formula again
    // is no conflict.
    if (ADL.ValueFormula != formula || !anotherHas(equals(ADL.ValueFormula, formula)))
        return;
    message(refusal, "Warning!", Icon::Stop);
    ADL.ValueFormula = UserEntry;
}

void acceptFormula(const FormulaFamilies& families) {
    // These two come first, because either may turn the formula into a user entry, and the steps
    // below go by the formula that remains.
    allowOnlyOne(AnnualBonus, "Addition Annual Bonus Already Exists");
    allowOnlyOne(LoanInstalment, "Deduction Loan Installment Already Exists");
    // Without this, a tick from the earlier formula would stay in the hidden cut-off entries, and
    // settleCutOff() would ask for dates that cannot be seen.
    if (families.isWeighted(ADL.ValueFormula) && !offersCutOff(families))
        ADL.UseCOD_.clear();
    if (isAddition() && !formulaIs<OvertimeAndLostTime>())
        presetAdditionTaxItem();
}

// A From Date past the To Date pulls it along: with 10 March entered against 5 March, both become
// 10 March, and the focus moves to the To Date for a correction. Equal dates are left as they are.
void acceptFromDate() {
    if (ADL.FromDate.get() <= ADL.ToDate.get())
        return;
    ADL.ToDate = ADL.FromDate.get();
    control(ADL.ToDate).focus();
}

void acceptToDate() {
    if (ADL.FromDate.get() <= ADL.ToDate.get())
        return;
    ADL.ToDate.clear();
    refuse(control(ADL.ToDate), "From Date must before To Date");
}

// Approved entries of this component count only where amounts are set per employee; an approved
// payroll of the profile locks components of every formula. opening() turns the answer into a
// disabled OK.
bool isLocked() {
    return isClosed(ADL.PmtID) || (isSetPerEmployee() && hasApprovedEntries(ADL)) ||
           hasApprovedPayroll(ADL.ProfileID, ADL.PmtID);
}

// The layout.

Control valueEntries(const FormulaFamilies& families) {
    // The handlers keep a reference to families, so the object must live as long as the controls.
    // The form passes its own member; a temporary would leave them dangling.
    return column({
        drop("Value Formula:", ADL.ValueFormula, formulas).onAccept([&families] { acceptFormula(families); }),
        drop("When Formula:", ADL.WhenFormula, weightBases).shownWhen([&families] {
            return families.isWeighted(ADL.ValueFormula);
        }),
        drop("Tax Item ID:", ADL.TaxItemID)
            .choicesFrom([] { return isAddition() ? additionTaxItems : deductionTaxItems; })
            .shownWhen(std::not_fn(formulaIs<OvertimeAndLostTime>))
            .enabledWhen(std::not_fn(formulaIs<AnnualBonus>))
            .onAccept(followTaxItem),
        entry("Default Value:", ADL.Default_Value)
            .shownWhen(hasDefault)
            .beside(label("/ year").shownWhen(countsService)),
        entry("Factor:", ADL.F).picture("@n-19.4").shownWhen(formulaIs<FactorOfBasePay>),
    });
}

Control flagEntries(const FormulaFamilies& families) {
    return row({check("Taxable", ADL.Taxable).enabledWhen([] { return ADL.TaxItemID != TaxItem::None; }),
                check("Print", ADL.Print_), check("Calculate", ADL.Calculate_), check("Tax Benefit", ADL.TaxBenefit),
                check("Loan Deductible", ADL.Loan_).shownWhen([&families] { return mayRepayLoan(families); }),
                spring()});
}

Control ledgerEntries() {
    const Control account = lookupEntry("GL Account:", ADL.GL_Account, {GLC7.COAID, SelectPYGLAccount})
                                .beside(descriptionOf(ADL.GL_Account, GLC7.COAID, GLC7.Code).width(12),
                                        descriptionOf(ADL.GL_Account, GLC7.COAID, GLC7.LongDesc));
    return column({check("GL", ADL.GL_), account.enabledWhen([] { return ADL.GL_ == 1; })}).show(!isStandAlone());
}

Control limitEntries() {
    const auto limited = [] { return ADL.UseLimit == 1; };
    return group("",
                 {check("Use Limit", ADL.UseLimit), drop("Limit Type:", ADL.LimitType, limitTypes).enabledWhen(limited),
                  entry("Limit Default:", ADL.LimitDefault).enabledWhen(limited)})
        .shownWhen(hasLimit);
}

// Edits the component in ADL's buffer. primeFields() fills a new one, opening() takes over what is
// loaded, the accept handlers keep dependent fields in step, and check() brings the fields into
// the state in which they are stored.
class ComponentForm : public Form {
public:
    explicit ComponentForm(int paymentPeriod)
        : Form{{.table = ADL, .caption = "A/D Profile Detail", .title = FormTitle::Mode, .keyEditable = true}},
          paymentPeriod_{paymentPeriod} {
        setContent({generalTab({
            option("", ADL.AD_, componentKinds).enable(inserting()).onAccept([this] { acceptKind(); }),
            entryWithButton("A/D No:", ADL.ADNo, [this] { pickNumber(); })
                .required()
                .onAccept([this] { acceptNumber(); })
                .onEveryAccept(takeName),
            entry("Payment Period ID:", ADL.PmtID)
                .disable()
                .beside(descriptionOf(ADL.PmtID, PMP.PmtID, PMP.Description)),
            entry("A/D Name:", ADL.ADName),
            valueEntries(families_),
            flagEntries(families_),
            ledgerEntries(),
            cutOffEntries(),
            limitEntries(),
        })});
    }

private:
    Control cutOffEntries() {
        // Qualified, since the form's own check() hides the function that makes a check box.
        return column({qarmo::check("Use Cut Off Date", ADL.UseCOD_).onAccept([this] { presetCutOff(); }),
                       entry("From Date:", ADL.FromDate)
                           .onAccept(acceptFromDate)
                           .beside(entry("To Date:", ADL.ToDate).onAccept(acceptToDate))
                           .shownWhen([] { return ADL.UseCOD_ == 1 && !countsService(); }),
                       entry("Limit Date:", limitDate_).shownWhen([] { return ADL.UseCOD_ == 1 && countsService(); })})
            .shownWhen([this] { return offersCutOff(families_); });
    }

    // The profile comes from ADP's buffer, which must hold the parent profile when the form opens.
    // The kind is set before presetForKind(), which goes by it.
    void primeFields() override {
        ADL.ProfileID = ADP.ProfileID.get();
        ADL.PmtID = paymentPeriod_;
        ADL.AD_ = "A";
        presetForKind();
    }

    bool opening() override {
        acceptedNumber_ = ADL.ADNo;
        if (countsService())
            limitDate_ = ADL.ToDate.get();
        if (changing()) {
            followTaxItem();
            okButton().enable(!isLocked());
        }
        return true;
    }

    void acceptKind() {
        presetForKind();
        control(ADL.TaxItemID).reloadChoices();
        // A number free among additions may be taken among deductions. It is then dropped,
        // together with the fallback in acceptedNumber_, which belonged to the other kind.
        if (!numberIsFree())
            ADL.ADNo = acceptedNumber_ = 0;
    }

    void pickNumber() {
        // Posting the acceptance sends a picked number through acceptNumber() and takeName(), as
        // if it had been typed. It also happens when the picker is left without a choice but a
        // number is already there.
        if (pickName() || !ADL.ADNo.empty())
            control(ADL.ADNo).postAccepted();
    }

    /// A new number ties the component to its kind; clearing it, or accepting it unchanged, frees the kind again.
    void acceptNumber() {
        if (!numberIsFree()) {
            ADL.ADNo = acceptedNumber_;
            return takeName();
        }
        // Must run before acceptedNumber_ is overwritten. With 0 accepted so far, entering 7
        // disables the kind; accepting 7 a second time finds both equal and enables it.
        control(ADL.AD_).enable(inserting() && (ADL.ADNo.empty() || ADL.ADNo == acceptedNumber_));
        acceptedNumber_ = ADL.ADNo;
    }

    void presetCutOff() {
        if (ADL.UseCOD_ != 1)
            return;
        KVP.fetch(Glo.CurrentPeriod);
        if (countsService()) {
            limitDate_ = KVP.EndDate.get();
        } else {
            ADL.FromDate = KVP.StartDate.get();
            ADL.ToDate = KVP.EndDate.get();
        }
    }

    bool settleCutOff() {
        if (ADL.UseCOD_ != 1) {
            ADL.FromDate.clear();
            ADL.ToDate.clear();
            return true;
        }
        if (!countsService())
            return allFilled({&ADL.FromDate, &ADL.ToDate});
        ADL.ToDate = limitDate_.get();
        return allFilled({&limitDate_});
    }

    bool check() override {
        // UseCOD_ is cleared before settleCutOff() runs, so for these formulas the dates are
        // cleared too and nothing is asked for.
        if (isSetPerEmployee()) {
            ADL.Default_Value.clear();
            ADL.UseCOD_.clear();
        }
        return settleCutOff();
    }

    const FormulaFamilies families_;
    const int paymentPeriod_;
    int acceptedNumber_ = 0;
    /// Of a length of service. It is stored as ToDate.
    DateField limitDate_;
};

} // namespace

void FPYADProfileDtl(std::int32_t paymentPeriod) {
    runWindow<ComponentForm>("FPYADProfileDtl", paymentPeriod);
}

} // namespace qarmo
