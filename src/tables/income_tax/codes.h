#pragma once

namespace qarmo {

/// PPH of a tax group.
enum class TaxKind { Permanent = 0, NotFinal = 1, Final = 2, Article26 = 3, BorneByGovernment = 4 };

/// The tax group that is reserved for TaxMethod::Special.
inline constexpr int specialistTaxGroup = 8;

} // namespace qarmo
