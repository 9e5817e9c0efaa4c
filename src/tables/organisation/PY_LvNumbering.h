#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A counter of leave-document numbers.
struct PY_LvNumbering : Table {
    explicit PY_LvNumbering(const char* prefix = "PYNum") : Table{"PY_LvNumbering", prefix} {}

    TextField SeqSet{this, "SeqSet", 4, Key};
    Int32Field NextNo{this, "NextNo"};
};

inline thread_local PY_LvNumbering PYNum;

} // namespace qarmo
