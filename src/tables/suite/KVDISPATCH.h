/*
 * Maps the ways of dispatch, a plain list of code and description, buffered per thread in KVDI.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A way of dispatch.
struct KVDISPATCH : Table {
    explicit KVDISPATCH(const char* prefix = "KVDI") : Table{"KVDISPATCH", prefix} {}

    TextField DISPATCHID{this, "DISPATCHID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local KVDISPATCH KVDI;

} // namespace qarmo
