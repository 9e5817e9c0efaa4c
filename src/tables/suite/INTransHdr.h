/*
 * Maps the headers of inventory transactions under the single number Sys; the day and the time of
 * a transaction are held in two separate fields.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An inventory transaction.
struct INTransHdr : Table {
    explicit INTransHdr(const char* prefix = "INH") : Table{"INTransHdr", prefix} {}

    Int32Field Sys{this, "Sys", Key};
    Int32Field PeriodID{this, "PeriodID", Refers};
    DateField TrDate{this, "TrDate"};
    TimeField TRTime{this, "TRTime"};
    Int16Field Posted{this, "Posted"};
};

inline thread_local INTransHdr INH;

} // namespace qarmo
