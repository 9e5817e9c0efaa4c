/*
 * Describes the table of collectors, keyed by COLLECTORID; values set in ARCO stay within the
 * thread that set them.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A collector of receivables.
struct ARCOLLECTOR : Table {
    explicit ARCOLLECTOR(const char* prefix = "ARCO") : Table{"ARCOLLECTOR", prefix} {}

    TextField COLLECTORID{this, "COLLECTORID", 10, Key};
    TextField NAME_{this, "NAME_", 50};
};

inline thread_local ARCOLLECTOR ARCO;

} // namespace qarmo
