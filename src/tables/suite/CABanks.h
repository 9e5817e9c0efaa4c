#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A bank of the cash-and-bank module.
struct CABanks : Table {
    explicit CABanks(const char* prefix = "CAB") : Table{"CABanks", prefix} {}

    TextField BankID{this, "BankID", 10, Key};
    TextField Description{this, "Description", 40};
};

inline thread_local CABanks CAB;

} // namespace qarmo
