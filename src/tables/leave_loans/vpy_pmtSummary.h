#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The instalments of the loans' invoices, and what is still unpaid of each.
struct vpy_pmtSummary : Table {
    explicit vpy_pmtSummary(const char* prefix = "VPYPS") : Table{"vpy_pmtSummary", prefix} {}

    TextField SiteID{this, "SiteID", 10, Key};
    Int32Field Sys{this, "Sys", Key};
    Int32Field No_{this, "No_", Key};
    TextField TrNo{this, "TrNo", 15};
    TextField TrManualRef{this, "TrManualRef", 25};   ///< the employee
    TextField TrManualRef2{this, "TrManualRef2", 25}; ///< the loan's payment period
    DateField DueDate{this, "DueDate"};
    AmountField Amount{this, "Amount"};
    AmountField Discrepancy{this, "Discrepancy"}; ///< unpaid
};

inline thread_local vpy_pmtSummary VPYPS;

} // namespace qarmo
