#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An approver's row of a document of any kind.
struct ApproverTable : Table {
    ApproverTable(const char* table, const char* prefix) : Table{table, prefix} {}

    Int16Field ApproverNo{this, "ApproverNo", Key}; ///< the place in the chain, from 1
    TextField ApproverID{this, "ApproverID", 12};
    Int16Field Approved{this, "Approved"};
    Int16Field GroupNo{this, "GroupNo"};
    DateField ApprovedDate{this, "ApprovedDate"};
};

} // namespace qarmo
