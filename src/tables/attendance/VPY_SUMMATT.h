/*
 * Describes the text form of LeaveTime and ToLeaveTime in PY_SummAtt, under the same two-part key.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A summary line's times as text.
struct VPY_SUMMATT : Table {
    explicit VPY_SUMMATT(const char* prefix = "VPYSA") : Table{"VPY_SUMMATT", prefix} {}

    Int16Field SessionID{this, "SessionID", Key};
    // Tells apart the lines that share a SessionID.
    Int16Field LineNo{this, "LineNo", Key};
    TextField EmpID{this, "EmpID", 10};
    TextField LvTime{this, "LvTime", 8};
    TextField TLvTime{this, "TLvTime", 8};
};

inline thread_local VPY_SUMMATT VPYSA;

} // namespace qarmo
