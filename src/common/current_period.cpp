#include "common/current_period.h"

#include "frame/procedure.h"
#include "tables/suite/KVPeriod.h"

namespace qarmo {

std::optional<PeriodDates> currentPeriodDates() {
    KVPeriod period;
    if (!period.fetch(Glo.CurrentPeriod.get()))
        return std::nullopt;
    return PeriodDates{period.StartDate, period.EndDate};
}

bool keepWithinPeriod(DateField& date, const PeriodDates& period, Date before) {
    if (period.holds(date))
        return true;
    date = before;
    return refuse(control(date), "Transaction Date must be between " + period.first.text() + " and " +
                                     period.last.text() + " for this period");
}

} // namespace qarmo
