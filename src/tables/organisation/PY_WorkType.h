/*
 * Describes the table of work-type codes and their descriptions, with a separate buffer, WRT, for
 * each thread.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A work type.
struct PY_WorkType : Table {
    explicit PY_WorkType(const char* prefix = "WRT") : Table{"PY_WorkType", prefix} {}

    TextField WorktypeID{this, "WorktypeID", 10, Key};
    TextField Description{this, "Description", 50};
};

inline thread_local PY_WorkType WRT;

} // namespace qarmo
