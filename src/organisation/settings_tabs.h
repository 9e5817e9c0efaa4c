#pragma once

#include "organisation/setting_keys.h"
#include "platform/window/control.h"

#include <array>

// The tabs of the settings form that have rules of their own. They edit the settings row in its buffer.
namespace qarmo {

/// The captions of the dimensions. Their sets of cost centres show while `integrated` holds.
Control groupingTab(const Condition& integrated);

/// What a posting books the salaries and the tax to in the payables.
struct PayablesKeys {
    explicit PayablesKeys(SettingKeys& keys)
        : transactionType{keys.text("PY_RPTrType", 5)}, salarySupplier{keys.text("PY_RPSuppID", 10)},
          taxSupplier{keys.text("PY_RPSuppIDTax", 10)} {}

    TextField& transactionType;
    TextField& salarySupplier;
    TextField& taxSupplier;
};
/// Empties the keys that name no row.
Control postingTab(const PayablesKeys& payables);

struct JamsostekKeys {
    explicit JamsostekKeys(SettingKeys& keys)
        : registration(keys.text("PY_JamsostekNPP", 100, "0")),
          deductions({&keys.number("PY_JamJKK"), &keys.number("PY_JamJHT"), &keys.number("PY_JamJKM"),
                      &keys.number("PY_JamJPKJ1"), &keys.number("PY_JamJPKJ2")}) {}

    TextField& registration;
    /// The number of the deduction that takes each programme's contribution.
    std::array<Int32Field*, 5> deductions;
};
Control jamsostekTab(const JamsostekKeys& jamsostek);

Control overtimeRoundingTab();

} // namespace qarmo
