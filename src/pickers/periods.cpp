/*
 * Runs the pick lists for payment periods and for exchange rate periods. The payment period
 * pickers differ only in the name and filter that they hand to one helper, which adds the
 * condition on the year. The rate period pickers open one window class with a first and a last
 * day. They read those days from PMP or PickerGlo, so the caller has to fill that buffer before
 * the call.
 */
#include "frame/list_window.h"
#include "frame/settings.h"
#include "pickers/lists.h"
#include "pickers/period_filters.h"
#include "pickers/pickers.h"
#include "tables/employees/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/suite/KVXRPERIOD.h"

namespace qarmo {
namespace {

/// Only the periods paid in the year of the current accounting period are ever offered.
void pickPaymentPeriod(const char* name, const Sql& filter) {
    ListDeclaration periods = paymentPeriodList();
    periods.filter = paidInCurrentYear() && filter;
    runList(name, "Payment Period", std::move(periods));
}

/// The rate periods that cover all days from `first` to `last`.
class RatePeriodPicker : public ListWindow {
public:
    // Both bounds are inclusive, so a rate period that begins on `first` or ends on `last` still
    // qualifies.
    RatePeriodPicker(const char* prompt, Date first, Date last)
        : ListWindow{"Select Exchange Rate Period",
                     {.table = KVX3,
                      .columns = {{"Rate Period No", KVX3.XRPeriod},
                                  {"From Date", KVX3.Date1},
                                  {"To Date", KVX3.Date2},
                                  {"XRType", KVX3.XRType}},
                      .filter = {"KVX3.Date1 <= ? and KVX3.Date2 >= ?", first, last}}} {
        setContent({.above = {display(prompt, [first] { return first.text(); })}});
    }
};

} // namespace

void SelectPYPaymentPeriod() {
    pickPaymentPeriod("SelectPYPaymentPeriod", {});
}

void SelectPYPmtPer2() {
    pickPaymentPeriod("SelectPYPmtPer2", periodNotClosed());
}

void SelectPYPaymentPeriodLoan(std::int16_t basePayFrequency, std::int16_t otherSalaryFrequency, Date loanDate) {
    // A code that is no PayFrequency yields the condition "false" and drops out of the "or"; if
    // both are such, the list is empty. The parentheses keep the loan date binding on either
    // frequency.
    pickPaymentPeriod("SelectPYPaymentPeriodLoan", (periodServes(PayFrequency{basePayFrequency}) ||
                                                    periodServes(PayFrequency{otherSalaryFrequency})) &&
                                                       Sql{"PMP.PmtDate >= ?", loanDate});
}

void SelectPYXRPeriod() {
    runProcedure("SelectPYXRPeriod", [] {
        const Date paid = PMP.PmtDate;
        // A stand-alone payroll takes the payment date for both. Otherwise either date may be the
        // earlier, hence min and max: paid on 5 March and booked on 28 February, the rate period
        // must cover 28 February to 5 March.
        const Date booked = isStandAlone() ? paid : PMP.JOURNALDATE;
        return RatePeriodPicker{"For Date:", std::min(paid, booked), std::max(paid, booked)}.run();
    });
}

void SelectPYXRPeriodBP() {
    runWindow<RatePeriodPicker>("SelectPYXRPeriodBP", "For Date:", PickerGlo.BPDate, PickerGlo.BPDate);
}

void SelectPYXRPeriodLoan() {
    runWindow<RatePeriodPicker>("SelectPYXRPeriodLoan", "For Payment Date:", PMP.PmtDate, PMP.PmtDate);
}

} // namespace qarmo
