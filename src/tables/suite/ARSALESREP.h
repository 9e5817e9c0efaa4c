/*
 * Maps table ARSALESREP, keyed by SALESREPID, and gives every thread a row buffer of its own,
 * ARSR.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A sales representative.
struct ARSALESREP : Table {
    explicit ARSALESREP(const char* prefix = "ARSR") : Table{"ARSALESREP", prefix} {}

    TextField SALESREPID{this, "SALESREPID", 10, Key};
    TextField NAME_{this, "NAME_", 50};
};

inline thread_local ARSALESREP ARSR;

} // namespace qarmo
