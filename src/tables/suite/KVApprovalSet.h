#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A named way of approving documents; a security level names one.
struct KVApprovalSet : Table {
    explicit KVApprovalSet(const char* prefix = "KVA") : Table{"KVApprovalSet", prefix} {}

    TextField AppSetID{this, "AppSetID", 10, Key};
    TextField Description{this, "Description", 40};
};

inline thread_local KVApprovalSet KVA;

} // namespace qarmo
