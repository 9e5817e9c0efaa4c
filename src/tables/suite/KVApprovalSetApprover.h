#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An approver of one kind of document in an approval set.
struct KVApprovalSetApprover : Table {
    explicit KVApprovalSetApprover(const char* prefix = "KVA3") : Table{"KVApprovalSetApprover", prefix} {}

    Int32Field ApprovalSetDtlID{this, "ApprovalSetDtlID", Key};
    Int16Field ApproverNo{this, "ApproverNo", Key}; ///< from 1
    TextField ApproverID{this, "ApproverID", 12};
    Int16Field GroupNo{this, "GroupNo"};
};

inline thread_local KVApprovalSetApprover KVA3;

} // namespace qarmo
