#pragma once

namespace qarmo {

/// What a schedule does with overtime and lost time.
enum class Compensation { NoAction = 0, Payroll = 1, FullDayOfLeave = 2, FixedDaysOfLeave = 3 };

} // namespace qarmo
