#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A set of cost centres.
struct GLCOSTCENTERNAMES : Table {
    explicit GLCOSTCENTERNAMES(const char* prefix = "GLC5") : Table{"GLCOSTCENTERNAMES", prefix} {}

    Int32Field No_{this, "No_", Key};
    TextField Description{this, "Description", 25};
};

inline thread_local GLCOSTCENTERNAMES GLC5;

} // namespace qarmo
