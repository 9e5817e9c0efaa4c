/*
 * Lists the payment periods and offers to insert, change, delete, post and unpost them. Moving to
 * a row asks whether its period is open, and the delete button goes by that answer, while the
 * posting buttons go by the Posted_ field in the PMP buffer. Changes are made in the window of
 * FPYPaymentPeriod.
 */
#include "frame/list_window.h"
#include "frame/settings.h"
#include "payroll/payroll.h"
#include "payroll/posting.h"
#include "pickers/lists.h"
#include "pickers/period_filters.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

/// The periods, with what their posting has left.
ListDeclaration periodsWithPosting() {
    ListDeclaration periods = paymentPeriodList();
    // Goes in as the second column, so the shared list must have at least one.
    periods.columns.insert(periods.columns.begin() + 1,
                           Column{"P", PMP.Posted_}.tick().freeze().shownIf(!isStandAlone()));
    // Runs before Journal No is added, so that column gets no sort order; tick columns such as P
    // are passed over.
    for (const Column& column : periods.columns)
        if (column.field && !column.look.tick)
            periods.sorts.emplace_back(column.look.heading, *column.field);
    periods.columns.push_back(Column{"Journal No", PMP.GLTRno}.needs("Post").returnsWithRight());
    periods.form = FPYPaymentPeriod;
    periods.buttons = {"&Insert", "&Change", "&Delete"};
    return periods;
}

class PaymentPeriodList : public ListWindow {
public:
    PaymentPeriodList() : ListWindow{"Payment Period", periodsWithPosting()} {
        list.onRow([this] { open_ = periodIsOpen(PMP.PmtID); });
        list.deleteButton().enabledWhen([this] { return open_; });
        setContent({.buttons = {
                        postingButton("Post", postPeriod).enabledWhen([] { return PMP.Posted_ != 1; }),
                        postingButton("Unpost", unpostPeriod).enabledWhen([] { return PMP.Posted_ == 1; }),
                    }});
    }

private:
    /// Its right has the same name.
    Control postingButton(const char* caption, void (*action)()) {
        const auto pressed = [this, action] {
            action();
            // Posting changes the stored period, so the rows are read again.
            list.reload();
        };
        return list.rowButton(caption, pressed).needs(caption, Denied::Hide).show(!isStandAlone());
    }

    bool open_ = false;
};

} // namespace

void TPYPaymentPeriod() {
    runWindow<PaymentPeriodList>({"TPYPaymentPeriod", "Error on TPYPaymentPeriod - "});
}

} // namespace qarmo
