#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A ledger group of customers.
struct ARGLGROUP : Table {
    explicit ARGLGROUP(const char* prefix = "ARGL") : Table{"ARGLGROUP", prefix} {}

    TextField ID{this, "ID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARGLGROUP ARGL;

} // namespace qarmo
