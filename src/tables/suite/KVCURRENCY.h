#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A currency. Tax and the ledger are kept in rupiah, IDR.
struct KVCURRENCY : Table {
    explicit KVCURRENCY(const char* prefix = "KVC") : Table{"KVCURRENCY", prefix} {}

    TextField CurrencyID{this, "CurrencyID", 3, Key};
    TextField Description{this, "Description", 25};
    TextField FormatType{this, "FormatType", 10};
    TextField LocalSymbol{this, "LocalSymbol", 5};
};

inline thread_local KVCURRENCY KVC;

} // namespace qarmo
