/*
 * Describes a shift row by ShiftID; its hours sit in PY_Schedule, which has ShiftID and DayTypeID
 * as key.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A shift and its off days.
struct PY_Shift : Table {
    explicit PY_Shift(const char* prefix = "SHF") : Table{"PY_Shift", prefix} {}

    Int32Field ShiftID{this, "ShiftID", Key};
    TextField ShiftName{this, "ShiftName", 25};
    Int16Field DayOff1{this, "DayOff1", Refers};
    Int16Field DayOff2{this, "DayOff2", Refers};
    Int16Field DayOff3{this, "DayOff3", Refers};
};

// Each thread has its own SHF.
inline thread_local PY_Shift SHF;

} // namespace qarmo
