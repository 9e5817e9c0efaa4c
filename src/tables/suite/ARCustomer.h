#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A customer. Every employee is one, under the same identifier.
struct ARCustomer : Table {
    explicit ARCustomer(const char* prefix = "ARC") : Table{"ARCustomer", prefix} {}

    TextField CustID{this, "CustID", 10, Key};
    TextField CustName{this, "CustName", 50};
};

inline thread_local ARCustomer ARC;

} // namespace qarmo
