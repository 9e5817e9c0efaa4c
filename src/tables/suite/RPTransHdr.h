#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A transaction: a loan's invoice, an instalment paid by a payroll, or the payables of a posting.
struct RPTransHdr : Table {
    explicit RPTransHdr(const char* prefix = "RPT") : Table{"RPTransHdr", prefix} {}

    TextField SiteID{this, "SiteID", 10, Key};
    Int32Field Sys{this, "Sys", Key};
    TextField TrNo{this, "TrNo", 15};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField TrType{this, "TrType", 5, Refers};
    Int16Field Transcode{this, "Transcode"}; ///< as in RPTrType
    DateField TrDate{this, "TrDate"};
    Int32Field PeriodID{this, "PeriodID", Refers};
    TextField CustID{this, "CustID", 10, Refers};
    TextField SuppID{this, "SuppID", 10, Refers};
    TextField CurrencyID{this, "CurrencyID", 3, Refers};
    AmountField Amount{this, "Amount"};
    TextField TrManualRef{this, "TrManualRef", 25};   ///< the employee, or a posting's journal number
    TextField TrManualRef2{this, "TrManualRef2", 25}; ///< the payment period
    TextField Note{this, "Note", 100};
    Int16Field Posted{this, "Posted"};
    Int16Field Void_{this, "Void_"};
    TextField CreatedBy{this, "CreatedBy", 12};
};

inline thread_local RPTransHdr RPT;

} // namespace qarmo
