#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The shares in which the cost of a grouping code or an employee falls to cost centres.
struct CostSplitTable : Table {
    CostSplitTable(const char* table, const char* prefix, const char* codeColumn)
        : Table{table, prefix}, Code{this, codeColumn, 10, Key} {}

    TextField Code; ///< each table has its own name for this column
    Int32Field CCNo{this, "CCNo", Key};
    TextField CCID{this, "CCID", 10, Key};
    DecimalField Pct{this, "Pct", 7, 3};
};

} // namespace qarmo
