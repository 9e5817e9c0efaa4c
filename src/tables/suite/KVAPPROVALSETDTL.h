#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The rules of an approval set for one kind of document.
struct KVAPPROVALSETDTL : Table {
    explicit KVAPPROVALSETDTL(const char* prefix = "KVA2") : Table{"KVAPPROVALSETDTL", prefix} {}

    Int32Field ApprovalSetDtlID{this, "ApprovalSetDtlID", Key};
    TextField AppSetID{this, "AppSetID", 10, Refers};
    TextField Kind{this, "Kind", 2};           ///< PY payroll, PA A/D payroll, PL leave, PN loan
    Int16Field Sequential{this, "Sequential"}; ///< 1: the approvers act in order
    Int16Field Partial{this, "Partial"};       ///< 1: Minimal approvals are enough
    Int32Field Minimal{this, "Minimal"};
    Int16Field GroupApproval{this, "GroupApproval"}; ///< not 0: the order runs by group, not by approver number
};

inline thread_local KVAPPROVALSETDTL KVA2;

} // namespace qarmo
