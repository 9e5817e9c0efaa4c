/*
 * Maps the instalments of invoices; site, Sys and No_ form the key, and RPPmtAllocation names an
 * instalment by the same three values in SchSiteID, SchSys and SchNo_.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An instalment of an invoice.
struct RPPMTSCH : Table {
    explicit RPPMTSCH(const char* prefix = "RPP") : Table{"RPPMTSCH", prefix} {}

    TextField SiteID{this, "SiteID", 10, Key};
    Int32Field Sys{this, "Sys", Key};
    Int32Field No_{this, "No_", Key};
    DateField DueDate{this, "DueDate"};
    AmountField Amount{this, "Amount"};
    AmountField PrincipalAmt{this, "PrincipalAmt"};
    AmountField InterestAmt{this, "InterestAmt"};
};

inline thread_local RPPMTSCH RPP;

} // namespace qarmo
