#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A login that sees the employees of a security level.
struct PY_SecurityLvlDtl : Table {
    explicit PY_SecurityLvlDtl(const char* prefix = "SLD") : Table{"PY_SecurityLvlDtl", prefix} {}

    Int32Field ID{this, "ID", Key};
    TextField LoginID{this, "LoginID", 12, Key};
};

inline thread_local PY_SecurityLvlDtl SLD;

} // namespace qarmo
