#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Scratch: a code that a rolling sheet offers.
struct PY_NewEmpGroup : Table {
    explicit PY_NewEmpGroup(const char* prefix = "PYNEG") : Table{"PY_NewEmpGroup", prefix} {}

    Int16Field SessionID{this, "SessionID", Key};
    TextField GroupID{this, "GroupID", 10, Key};
};

inline thread_local PY_NewEmpGroup PYNEG;

} // namespace qarmo
