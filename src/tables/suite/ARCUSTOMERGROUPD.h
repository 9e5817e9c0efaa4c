#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A code of customer grouping D.
struct ARCUSTOMERGROUPD : Table {
    explicit ARCUSTOMERGROUPD(const char* prefix = "ARGD") : Table{"ARCUSTOMERGROUPD", prefix} {}

    Int32Field GROUPD_ID{this, "GROUPD_ID", Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARCUSTOMERGROUPD ARGD;

} // namespace qarmo
