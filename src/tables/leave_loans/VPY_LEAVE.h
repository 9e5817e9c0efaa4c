#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A leave document's times as text.
struct VPY_LEAVE : Table {
    explicit VPY_LEAVE(const char* prefix = "VPYLV") : Table{"VPY_LEAVE", prefix} {}

    TextField DocNo{this, "DocNo", 15, Key};
    TextField LeaveTimeText{this, "LeaveTimeText", 8};
    TextField ToLeaveTimeText{this, "ToLeaveTimeText", 8};
};

inline thread_local VPY_LEAVE VPYLV;

} // namespace qarmo
