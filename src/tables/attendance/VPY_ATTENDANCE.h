/*
 * Describes one row per employee and date, holding four clock times as text fields declared with
 * length 8.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A day's clock times as text.
struct VPY_ATTENDANCE : Table {
    explicit VPY_ATTENDANCE(const char* prefix = "vPYATT") : Table{"VPY_ATTENDANCE", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    DateField DateID{this, "DateID", Key};
    TextField starts_{this, "starts_", 8};
    TextField break1_{this, "break1_", 8};
    TextField Break2_{this, "Break2_", 8};
    TextField ends_{this, "ends_", 8};
};

// One instance per thread, so values set here stay unseen by other threads.
inline thread_local VPY_ATTENDANCE vPYATT;

} // namespace qarmo
