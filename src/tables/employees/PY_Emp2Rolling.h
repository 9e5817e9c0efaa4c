#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Scratch: an employee on a rolling sheet.
struct PY_Emp2Rolling : Table {
    explicit PY_Emp2Rolling(const char* prefix = "PYRol") : Table{"PY_Emp2Rolling", prefix} {}

    Int16Field SessionID{this, "SessionID", Key};
    TextField EmpID{this, "EmpID", 10, Key};
    TextField OldGroup{this, "OldGroup", 10};
    TextField NEWGROUP{this, "NEWGROUP", 10};
    Int16Field Process_{this, "Process_"}; ///< 1: marked to be moved
};

inline thread_local PY_Emp2Rolling PYRol;

} // namespace qarmo
