#pragma once

#include "platform/database/database.h"
#include "platform/tenvi/session.h"
#include "tables/employees/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"

// Conditions on the payment periods, for a statement that has their table under its prefix.
namespace qarmo {

/// That of the current accounting period.
inline Sql paidInCurrentYear() {
    return {"extract(year from PMP.PmtDate) = (select YearID from KVPeriod where PeriodID = ?)", Glo.CurrentPeriod};
}

/// Closed by the clerk. Posting is not asked: the forms that lock a closed period leave a posted one to the routines.
inline Sql periodNotClosed() {
    return equals(PMP.Closed_, 0);
}
inline bool isClosed(const Field& pmt) {
    return lookUp(PMP.Closed_, equals(PMP.PmtID, pmt)).as<bool>();
}

/// Neither closed nor posted: its payroll may change, by the rule of the routines.
inline bool periodIsOpen(const Field& pmt) {
    return selectValue<bool>({"select PY_IsOpen(period) from PY_PmtPeriod period where PmtID = ?", pmt});
}

/// The period's tick for that frequency; null for a code that is none.
inline const Int16Field* frequencyFlag(const PY_PmtPeriod& period, PayFrequency frequency) {
    switch (frequency) {
    case PayFrequency::Monthly:
        return &period.Monthly_;
    case PayFrequency::Biweekly:
        return &period.BiWeekly_;
    case PayFrequency::Weekly:
        return &period.Weekly_;
    case PayFrequency::Daily:
        return &period.Daily_;
    }
    return nullptr;
}

inline Sql periodServes(PayFrequency frequency) {
    const Int16Field* flag = frequencyFlag(PMP, frequency);
    return flag ? equals(*flag, 1) : Sql{"false"};
}

} // namespace qarmo
