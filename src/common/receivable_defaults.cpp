#include "common/receivable_defaults.h"

#include "platform/tenvi/config.h"
#include "tables/suite/ARTABLENAMES.h"

#include <algorithm>

namespace qarmo {

bool receivableDefaultsComplete() {
    if (getConfigNumber("PY_StandAlone") != 0)
        return true;
    std::vector<std::string_view> keys{"PY_CountryID",    "PY_PriceID",      "PY_DeliveryMtdID", "PY_DispatchID",
                                       "PY_ForwarderID",  "PY_SalesRepID",   "PY_CollectorID",   "PY_LocationID",
                                       "PY_GLGroupID",    "PY_AreaID",       "PY_ARTRType",      "PY_LoanItem",
                                       "PY_InterestItem", "PY_PaymentTrType"};
    // A customer grouping without a caption is not in use.
    ARTABLENAMES names;
    const bool named = names.fetch(1);
    for (const auto& [caption, key] : {std::pair{&names.GroupA, "PY_GroupA_ID"},
                                       {&names.GroupB, "PY_GroupB_ID"},
                                       {&names.GroupC, "PY_GroupC_ID"},
                                       {&names.GroupD, "PY_GroupD_ID"}})
        if (!named || !caption->empty())
            keys.emplace_back(key);
    return !getConfig("PY_CreditStatus", "1").empty() &&
           std::ranges::none_of(keys, [](std::string_view key) { return getConfig(key).empty(); });
}

} // namespace qarmo
