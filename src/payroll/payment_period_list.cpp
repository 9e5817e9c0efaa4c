#include "common/lists.h"
#include "frame/list_window.h"
#include "frame/settings.h"
#include "payroll/payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {
namespace {

/// The periods, with what their posting has left.
ListDeclaration periodsWithPosting() {
    ListDeclaration periods = paymentPeriodList();
    periods.columns.insert(periods.columns.begin() + 1,
                           Column{"P", PMP.Posted_}.tick().freeze().shownIf(!isStandAlone()));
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
        list.deleteButton().enabledWhen([] { return PMP.Closed_ != 1; });
    }
};

} // namespace

void TPYPaymentPeriod() {
    runWindow<PaymentPeriodList>({"TPYPaymentPeriod", "Error on TPYPaymentPeriod - "});
}

} // namespace qarmo
