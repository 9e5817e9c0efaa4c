#pragma once

#include "tables/organisation/BankAccountTable.h"

namespace qarmo {

/// A place where pay is handed out, and its bank account.
struct PY_PaymentPoint : BankAccountTable {
    explicit PY_PaymentPoint(const char* prefix = "PAP") : BankAccountTable{"PY_PaymentPoint", prefix} {}

    TextField Pmt_PointID{this, "Pmt_PointID", 10, Key};
    TextField Description{this, "Description", 40};
    TextField Contact{this, "Contact", 50};
    TextField Address{this, "Address", 100};
};

inline thread_local PY_PaymentPoint PAP;

} // namespace qarmo
