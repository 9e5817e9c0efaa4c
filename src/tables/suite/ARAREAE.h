/*
 * Describes the sales-area table, keyed by AREAID alone; all code in one thread shares the buffer
 * ARAE.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A sales area.
struct ARAREAE : Table {
    explicit ARAREAE(const char* prefix = "ARAE") : Table{"ARAREAE", prefix} {}

    TextField AREAID{this, "AREAID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local ARAREAE ARAE;

} // namespace qarmo
