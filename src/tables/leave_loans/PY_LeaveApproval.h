#pragma once

#include "tables/payroll/ApproverTable.h"

namespace qarmo {

/// An approver of a leave document. The row follows a renumbered document.
struct PY_LeaveApproval : ApproverTable {
    explicit PY_LeaveApproval(const char* prefix = "LEAA") : ApproverTable{"PY_LeaveApproval", prefix} {}

    TextField DocNo{this, "DocNo", 15, Key};
};

inline thread_local PY_LeaveApproval LEAA;

} // namespace qarmo
