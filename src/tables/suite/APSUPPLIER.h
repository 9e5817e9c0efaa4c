#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A supplier. Two of them stand for the salaries and the tax that are payable.
struct APSUPPLIER : Table {
    explicit APSUPPLIER(const char* prefix = "APS4") : Table{"APSUPPLIER", prefix} {}

    TextField SuppID{this, "SuppID", 10, Key};
    TextField SuppName{this, "SuppName", 50};
    TextField CurrencyID{this, "CurrencyID", 3, Refers};
    Int16Field BlockAP_{this, "BlockAP_"}; ///< 1: blocked for payables
};

inline thread_local APSUPPLIER APS4;

} // namespace qarmo
