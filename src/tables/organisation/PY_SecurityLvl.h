#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A security level: it decides who sees an employee, and who approves.
struct PY_SecurityLvl : Table {
    explicit PY_SecurityLvl(const char* prefix = "SCL") : Table{"PY_SecurityLvl", prefix} {}

    Int32Field ID{this, "ID", Key};
    TextField Description{this, "Description", 25};
    TextField AppSetID{this, "AppSetID", 10, Refers};
};

inline thread_local PY_SecurityLvl SCL;

} // namespace qarmo
