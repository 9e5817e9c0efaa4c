/*
 * Answers whether the settings that employees and loans need in receivables are filled; one empty
 * setting is enough for a no. The four group settings are asked for just where the captions put
 * that group in use.
 */
#include "common/receivable_defaults.h"

#include "frame/settings.h"
#include "tables/suite/ARTABLENAMES.h"

#include <algorithm>

namespace qarmo {

bool customerGroupInUse(const TextField& captionColumn) {
    constexpr int namesRow = 1;
    // Counts row 1 with an empty caption instead of reading the caption. A table without row 1
    // therefore also gives 0, and the group counts as in use.
    return countRows(ART, equals(ART.ID, namesRow) && equals(captionColumn, "")) == 0;
}

bool receivableDefaultsComplete() {
    if (isStandAlone())
        return true;
    std::vector<std::string_view> keys{"PY_CountryID",    "PY_PriceID",      "PY_DeliveryMtdID", "PY_DispatchID",
                                       "PY_ForwarderID",  "PY_SalesRepID",   "PY_CollectorID",   "PY_LocationID",
                                       "PY_GLGroupID",    "PY_AreaID",       "PY_ARTRType",      "PY_LoanItem",
                                       "PY_InterestItem", "PY_PaymentTrType"};
    for (const auto& [caption, key] : {std::pair{&ART.GroupA, "PY_GroupA_ID"},
                                       {&ART.GroupB, "PY_GroupB_ID"},
                                       {&ART.GroupC, "PY_GroupC_ID"},
                                       {&ART.GroupD, "PY_GroupD_ID"}})
        if (customerGroupInUse(*caption))
            keys.emplace_back(key);
    return !getConfig("PY_CreditStatus", "1").empty() &&
           std::ranges::none_of(keys, [](std::string_view key) { return getConfig(key).empty(); });
}

} // namespace qarmo
