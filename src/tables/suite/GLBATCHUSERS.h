#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A login that may post into a batch.
struct GLBATCHUSERS : Table {
    explicit GLBATCHUSERS(const char* prefix = "GLBU") : Table{"GLBATCHUSERS", prefix} {}

    TextField BatchID{this, "BatchID", 10, Key};
    TextField LoginID{this, "LoginID", 12, Key};
};

inline thread_local GLBATCHUSERS GLBU;

} // namespace qarmo
