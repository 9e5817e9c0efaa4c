#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The codes of one of the five grouping dimensions.
struct EmpGroupTable : Table {
    EmpGroupTable(const char* table, const char* prefix, const char* codeColumn)
        : Table{table, prefix}, Code{this, codeColumn, 10, Key} {}

    TextField Code; ///< each table has its own name for this column
    TextField Description{this, "Description", 40};
    Int32Field CCNo{this, "CCNo", Refers}; ///< the set of cost centres that the code's split uses
};

} // namespace qarmo
