#pragma once

#include "platform/tenvi/config.h"

// Settings that windows of every subsystem follow.
namespace qarmo {

inline int configuredAmountPlaces() {
    return getConfig("PY_AmtFormat", "2") == "4" ? 4 : 2;
}

/// The payroll runs without the ledger, payables and receivables.
inline bool isStandAlone() {
    return getConfigNumber("PY_StandAlone") == 1;
}

} // namespace qarmo
