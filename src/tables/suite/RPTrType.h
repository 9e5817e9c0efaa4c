#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A kind of receivable or payable transaction.
struct RPTrType : Table {
    explicit RPTrType(const char* prefix = "RPT1") : Table{"RPTrType", prefix} {}

    TextField TrType{this, "TrType", 5, Key};
    TextField SiteID{this, "SiteID", 10, Refers};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField Description{this, "Description", 40};
    Int16Field Transcode{this, "Transcode"}; ///< 3 sales invoice, 11 payables credit adjustment, 14 payment received
    TextField Numbering{this, "Numbering", 1};
    Int16Field System_{this, "System_"};
    Int16Field UseOrder{this, "UseOrder"};
    Int16Field UseProject{this, "UseProject"};
};

inline thread_local RPTrType RPT1;

} // namespace qarmo
