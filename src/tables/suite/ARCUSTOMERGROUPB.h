#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A code of customer grouping B.
struct ARCUSTOMERGROUPB : Table {
    explicit ARCUSTOMERGROUPB(const char* prefix = "ARGB") : Table{"ARCUSTOMERGROUPB", prefix} {}

    Int32Field GROUPB_ID{this, "GROUPB_ID", Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARCUSTOMERGROUPB ARGB;

} // namespace qarmo
