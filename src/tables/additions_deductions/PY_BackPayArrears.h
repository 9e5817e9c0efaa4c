#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// What a back-pay run added to an earlier payroll's BackpayBPAdd, so that it can be undone.
struct PY_BackPayArrears : Table {
    explicit PY_BackPayArrears(const char* prefix = "BPA") : Table{"PY_BackPayArrears", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    Int32Field BPPmtID{this, "BPPmtID", Key}; ///< the period that is paid back
    AmountField Amount{this, "Amount"};
};

inline thread_local PY_BackPayArrears BPA;

} // namespace qarmo
