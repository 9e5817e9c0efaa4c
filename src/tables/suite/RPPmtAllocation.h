#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The part of a payment that settles one instalment.
struct RPPmtAllocation : Table {
    explicit RPPmtAllocation(const char* prefix = "PMA") : Table{"RPPmtAllocation", prefix} {}

    TextField SiteID{this, "SiteID", 10, Key};
    Int32Field CATRSys{this, "CATRSys", Key}; ///< the paying transaction
    Int32Field CA_DetSys{this, "CA_DetSys", Key};
    Int32Field No_{this, "No_", Key};
    TextField TrNo{this, "TrNo", 15}; ///< the paying transaction's number
    TextField SchSiteID{this, "SchSiteID", 10};
    Int32Field SchSys{this, "SchSys"}; ///< the invoice
    Int32Field SchNo_{this, "SchNo_"}; ///< its instalment
    AmountField Amount{this, "Amount"};
    AmountField PrincipalAmt{this, "PrincipalAmt"};
    AmountField InterestAmt{this, "InterestAmt"};
    DateField DateAllocated{this, "DateAllocated"};
};

inline thread_local RPPmtAllocation PMA;

} // namespace qarmo
