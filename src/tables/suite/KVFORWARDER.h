/*
 * Maps the forwarders, a plain list of code and description, buffered per thread in KVFO.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A forwarder.
struct KVFORWARDER : Table {
    explicit KVFORWARDER(const char* prefix = "KVFO") : Table{"KVFORWARDER", prefix} {}

    TextField FORWARDERID{this, "FORWARDERID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
};

inline thread_local KVFORWARDER KVFO;

} // namespace qarmo
