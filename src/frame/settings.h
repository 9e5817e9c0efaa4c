#pragma once

#include "platform/tenvi/config.h"

// Settings that windows of every subsystem follow.
namespace qarmo {

inline int configuredAmountPlaces() {
    return getConfig("PY_AmtFormat", "2") == "4" ? 4 : 2;
}

/// The payroll runs without the ledger, payables and receivables. The one reader of the setting: the settings write 0
/// or 1, and any other value is integrated.
inline bool isStandAlone() {
    return getConfigNumber("PY_StandAlone") == 1;
}

} // namespace qarmo
