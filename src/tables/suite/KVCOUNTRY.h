/*
 * Maps the countries under a code of at most two characters, with one row buffer per thread.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A country.
struct KVCOUNTRY : Table {
    explicit KVCOUNTRY(const char* prefix = "KVCO") : Table{"KVCOUNTRY", prefix} {}

    TextField COUNTRYID{this, "COUNTRYID", 2, Key};
    TextField NAME_{this, "NAME_", 50};
};

inline thread_local KVCOUNTRY KVCO;

} // namespace qarmo
