/*
 * Maps the sites, keyed by the SITEID to which other tables refer, buffered per thread in KVS1.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A place of business.
struct KVSITE : Table {
    explicit KVSITE(const char* prefix = "KVS1") : Table{"KVSITE", prefix} {}

    TextField SITEID{this, "SITEID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 25};
};

inline thread_local KVSITE KVS1;

} // namespace qarmo
