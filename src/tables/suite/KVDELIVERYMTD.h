/*
 * Maps the delivery methods, a plain list of code and description, with the buffer KVDM separate
 * in every thread.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A delivery method.
struct KVDELIVERYMTD : Table {
    explicit KVDELIVERYMTD(const char* prefix = "KVDM") : Table{"KVDELIVERYMTD", prefix} {}

    TextField DELIVERYMTDID{this, "DELIVERYMTDID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local KVDELIVERYMTD KVDM;

} // namespace qarmo
