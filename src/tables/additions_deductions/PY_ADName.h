#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A component of pay. Additions (A) and deductions (D) are numbered apart.
struct PY_ADName : Table {
    explicit PY_ADName(const char* prefix = "PAN") : Table{"PY_ADName", prefix} {}

    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    TextField ADName{this, "ADName", 25};
};

inline thread_local PY_ADName PAN;

} // namespace qarmo
