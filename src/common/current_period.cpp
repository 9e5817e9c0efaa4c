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

Sql paidInAccountingPeriod(int period) {
    return {"exists (select from KVPeriod where PeriodID = ? and PMP.PmtDate between StartDate and EndDate)", period};
}

bool keepWithinPeriod(DateField& date, const PeriodDates& period, Date before, const std::string& name) {
    if (period.holds(date))
        return true;
    date = before;
    return refuse(control(date),
                  name + " must be between " + period.first.text() + " and " + period.last.text() + " for this period");
}

bool keepWithinCurrentPeriod(DateField& date, Date before, const std::string& name) {
    const auto period = currentPeriodDates();
    return !period || keepWithinPeriod(date, *period, before, name);
}

} // namespace qarmo
