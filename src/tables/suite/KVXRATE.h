#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The rate of a currency in a rate period.
struct KVXRATE : Table {
    explicit KVXRATE(const char* prefix = "KVXR") : Table{"KVXRATE", prefix} {}

    Int32Field XRPeriod{this, "XRPeriod", Key};
    TextField CurrencyID{this, "CurrencyID", 3, Key};
    DecimalField Rate{this, "Rate", 19, 8}; ///< rupiah for one unit of the currency
};

inline thread_local KVXRATE KVXR;

} // namespace qarmo
