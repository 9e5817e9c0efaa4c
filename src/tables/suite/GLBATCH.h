#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A batch into which journals are posted.
struct GLBATCH : Table {
    explicit GLBATCH(const char* prefix = "GLB2") : Table{"GLBATCH", prefix} {}

    TextField BATCHID{this, "BATCHID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 50};
};

inline thread_local GLBATCH GLB2;

} // namespace qarmo
