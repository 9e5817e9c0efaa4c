#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The days for which one set of exchange rates holds.
struct KVXRPERIOD : Table {
    explicit KVXRPERIOD(const char* prefix = "KVX3") : Table{"KVXRPERIOD", prefix} {}

    Int32Field XRPeriod{this, "XRPeriod", Key};
    DateField Date1{this, "Date1"};
    DateField Date2{this, "Date2"};
    TextField XRType{this, "XRType", 5};
};

inline thread_local KVXRPERIOD KVX3;

} // namespace qarmo
