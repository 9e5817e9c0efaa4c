#pragma once

namespace qarmo {

/// AnnualBonus1_ of a payment period.
enum class BonusMode { None = 0, UserEntry = 1, Fixed = 2 };

/// FIXANNUALBONUS_ of a payment period.
enum class BonusProration { Month = 1, Week = 2, Day = 3, FullYear = 4 };

} // namespace qarmo
