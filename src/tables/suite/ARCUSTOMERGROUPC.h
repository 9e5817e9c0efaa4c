#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A code of customer grouping C.
struct ARCUSTOMERGROUPC : Table {
    explicit ARCUSTOMERGROUPC(const char* prefix = "ARGC") : Table{"ARCUSTOMERGROUPC", prefix} {}

    Int32Field GROUPC_ID{this, "GROUPC_ID", Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARCUSTOMERGROUPC ARGC;

} // namespace qarmo
