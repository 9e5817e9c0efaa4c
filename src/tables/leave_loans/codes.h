#pragma once

namespace qarmo {

enum class LeaveTranscode { Taken = 1, Accrued = 2, Begin = 3, AdjustmentAccrued = 4, AdjustmentTaken = 5 };

/// What a part day beyond a leave type's maximum counts as.
enum class AfterMaxLeaveTime { FullDay = 2, FixedLeave = 3 };

enum class InterestType { None = 0, LumpSum = 1, EachInstalment = 2 };

} // namespace qarmo
