#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An accounting period. Periods follow each other by consecutive numbers.
struct KVPeriod : Table {
    explicit KVPeriod(const char* prefix = "KVP") : Table{"KVPeriod", prefix} {}

    Int32Field PeriodID{this, "PeriodID", Key};
    TextField Description{this, "Description", 25};
    DateField StartDate{this, "StartDate"};
    DateField EndDate{this, "EndDate"};
    Int16Field MONTHCODE{this, "MONTHCODE"};
    Int16Field YearID{this, "YearID"};
    Int16Field StartingPeriod{this, "StartingPeriod"};       ///< 1: the period in which the books were opened
    Int32Field ClosingRateID{this, "ClosingRateID", Refers}; ///< the rate period that closes the period
    /// 1: the inventory balance may be transferred to the next period
    Int16Field AllowINTransfer{this, "AllowINTransfer"};
    Int16Field INTransferred{this, "INTransferred"}; ///< 1: it has been
};

inline thread_local KVPeriod KVP;

/// PREVIOUSPERIOD: holds the period before the current one beside it.
inline thread_local KVPeriod PRV{"PRV"};

} // namespace qarmo
