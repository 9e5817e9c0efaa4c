#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A back-pay run for one employee. It goes with the payroll that pays the arrears.
struct PY_BackPay : Table {
    explicit PY_BackPay(const char* prefix = "BPH") : Table{"PY_BackPay", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    Int16Field BasePay_{this, "BasePay_"};
    AmountField BasePayBefore{this, "BasePayBefore"};
    AmountField BasePayAfter{this, "BasePayAfter"};
    Int16Field Component_{this, "Component_"};
    Int32Field FromPmtID{this, "FromPmtID", Refers};
    Int32Field ToPmtID{this, "ToPmtID", Refers};
    AmountField DailyRateBefore{this, "DailyRateBefore"};
};

inline thread_local PY_BackPay BPH;

} // namespace qarmo
