#pragma once

#include "platform/tenvi/session.h"
#include "tables/employees/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"

// Conditions on the payment periods, for a statement that has their table under its prefix.
namespace qarmo {

/// That of the current accounting period.
inline Sql paidInCurrentYear() {
    return {"extract(year from PMP.PmtDate) = (select YearID from KVPeriod where PeriodID = ?)", Glo.CurrentPeriod};
}

inline Sql periodServes(PayFrequency frequency) {
    switch (frequency) {
    case PayFrequency::Monthly:
        return equals(PMP.Monthly_, 1);
    case PayFrequency::Biweekly:
        return equals(PMP.BiWeekly_, 1);
    case PayFrequency::Weekly:
        return equals(PMP.Weekly_, 1);
    case PayFrequency::Daily:
        return equals(PMP.Daily_, 1);
    }
    return {"false"};
}

} // namespace qarmo
