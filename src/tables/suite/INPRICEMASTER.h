#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A price list.
struct INPRICEMASTER : Table {
    explicit INPRICEMASTER(const char* prefix = "INP") : Table{"INPRICEMASTER", prefix} {}

    TextField PRICEID{this, "PRICEID", 10, Key};
    TextField DESCRIPTION{this, "DESCRIPTION", 40};
    TextField SP{this, "SP", 1}; ///< S sales, P purchases
};

inline thread_local INPRICEMASTER INP;

} // namespace qarmo
