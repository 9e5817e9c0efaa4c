#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The extra days of yearly leave that years of service earn.
struct PY_LeaveRule : Table {
    explicit PY_LeaveRule(const char* prefix = "LER") : Table{"PY_LeaveRule", prefix} {}

    Int32Field MinWorks{this, "MinWorks", Key}; ///< years of service
    Int32Field LeaveAcc{this, "LeaveAcc"};
};

inline thread_local PY_LeaveRule LER;

} // namespace qarmo
