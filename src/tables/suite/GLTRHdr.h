#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The header of a journal.
struct GLTRHdr : Table {
    explicit GLTRHdr(const char* prefix = "GLH") : Table{"GLTRHdr", prefix} {}

    TextField JournalNo{this, "JournalNo", 15, Key};
    TextField JournalType{this, "JournalType", 5, Refers};
    TextField BatchID{this, "BatchID", 10, Refers};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField SiteID{this, "SiteID", 10, Refers};
    Int32Field PeriodID{this, "PeriodID", Refers};
    DateField TrDate{this, "TrDate"};
    TextField Description{this, "Description", 100};
    Int16Field Posted{this, "Posted"}; ///< 1: the ledger has posted it, and payroll can no longer take it back
};

inline thread_local GLTRHdr GLH;

} // namespace qarmo
