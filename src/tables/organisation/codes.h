#pragma once

namespace qarmo {

/// Where a payroll's attendance figures come from.
enum class AttendanceCalc { FromAttendance = 1, UserEntry = 2 };

/// The setting PY_CalcTax.
enum class TaxCalculation { ForOnePeriod = 1, ForOneYear = 2 };

/// The setting PY_LeaveAmt: what becomes of the leave left in December.
enum class DecemberLeave { Lapses = 0, Transferred = 1, PaidOut = 2 };

/// The setting PY_LvNumbering: when the counter of leave documents starts again.
enum class LeaveNumbering { Continuous = 1, Periodic = 2, MonthAndYear = 3, Year = 4 };

} // namespace qarmo
