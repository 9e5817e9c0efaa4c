#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A code of customer grouping A.
struct ARCUSTOMERGROUPA : Table {
    explicit ARCUSTOMERGROUPA(const char* prefix = "ARGA") : Table{"ARCUSTOMERGROUPA", prefix} {}

    Int32Field GROUPA_ID{this, "GROUPA_ID", Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARCUSTOMERGROUPA ARGA;

} // namespace qarmo
