#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A payment period: the unit in which payroll is run. It pays each ticked frequency for its range.
struct PY_PmtPeriod : Table {
    explicit PY_PmtPeriod(const char* prefix = "PMP") : Table{"PY_PmtPeriod", prefix} {}

    Int32Field PmtID{this, "PmtID", Key};
    DateField PmtDate{this, "PmtDate"};
    Int32Field PeriodID{this, "PeriodID", Refers};
    DateField JOURNALDATE{this, "JOURNALDATE"};
    Int32Field XRPERIOD{this, "XRPERIOD", Refers};
    TextField Description{this, "Description", 50};
    Int16Field Monthly_{this, "Monthly_"};
    DateField MDate1{this, "MDate1"};
    DateField MDate2{this, "MDate2"};
    Int16Field BiWeekly_{this, "BiWeekly_"};
    DateField BDate1{this, "BDate1"};
    DateField BDate2{this, "BDate2"};
    Int16Field Weekly_{this, "Weekly_"};
    DateField WDate1{this, "WDate1"};
    DateField WDate2{this, "WDate2"};
    Int16Field Daily_{this, "Daily_"};
    DateField DDate{this, "DDate"};
    Int16Field AnnualBonus1_{this, "AnnualBonus1_"}; ///< 0 no bonus, 1 typed, 2 fixed
    /// a fixed bonus is prorated by 1 month, 2 week, 3 day, 4 full year
    Int16Field FIXANNUALBONUS_{this, "FIXANNUALBONUS_"};
    DateField AnnualBonusCuttoffDate{this, "AnnualBonusCuttoffDate"};
    Int16Field Closed_{this, "Closed_"};
    Int16Field Posted_{this, "Posted_"};
    TextField GLTRno{this, "GLTRno", 15, Refers}; ///< a journal of the posting, while it is posted
    Int16Field ADJ_{this, "ADJ_"};                ///< 1: last year's remaining leave may be adjusted
};

inline thread_local PY_PmtPeriod PMP;

} // namespace qarmo
