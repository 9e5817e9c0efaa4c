#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A legal entity of the company.
struct KVEntity : Table {
    explicit KVEntity(const char* prefix = "KVE") : Table{"KVEntity", prefix} {}

    TextField EntityID{this, "EntityID", 10, Key};
    TextField Description{this, "Description", 50};
    TextField TaxID{this, "TaxID", 25};
    /// the ledger account that takes whatever has no account of its own
    Int32Field SystemErrorAcc{this, "SystemErrorAcc", Refers};
};

inline thread_local KVEntity KVE;

} // namespace qarmo
