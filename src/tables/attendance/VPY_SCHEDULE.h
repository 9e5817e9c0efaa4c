/*
 * Describes the text form of the four times in PY_Schedule, under the same key of ShiftID and
 * DayTypeID.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A schedule's times as text.
struct VPY_SCHEDULE : Table {
    explicit VPY_SCHEDULE(const char* prefix = "vPYSCH") : Table{"VPY_SCHEDULE", prefix} {}

    // Both key fields are needed: a shift can have different hours on each day type.
    Int32Field ShiftID{this, "ShiftID", Key};
    Int16Field DayTypeID{this, "DayTypeID", Key};
    TextField starts_{this, "starts_", 8};
    TextField break1_{this, "break1_", 8};
    TextField Break2_{this, "Break2_", 8};
    TextField ends_{this, "ends_", 8};
};

inline thread_local VPY_SCHEDULE vPYSCH;

} // namespace qarmo
