#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The back pay of one component.
struct PY_BackPayDtl : Table {
    explicit PY_BackPayDtl(const char* prefix = "BPD") : Table{"PY_BackPayDtl", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    Int32Field BPPmtID{this, "BPPmtID", Key}; ///< the period that is paid back
    TextField AD_{this, "AD_", 1, Key};
    Int16Field ADNo{this, "ADNo", Key};
    TextField ProfileID{this, "ProfileID", 10};
    AmountField ADValueBefore{this, "ADValueBefore"};
    AmountField ADVAlueAfter{this, "ADVAlueAfter"};
    DecimalField ADFBefore{this, "ADFBefore", 19, 8};
    DecimalField ADFAfter{this, "ADFAfter", 19, 8};
};

inline thread_local PY_BackPayDtl BPD;

} // namespace qarmo
