#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A class of recipients on the annual return. Group 8 is the specialists.
struct PY_TaxGroup : Table {
    explicit PY_TaxGroup(const char* prefix = "TXG") : Table{"PY_TaxGroup", prefix} {}

    Int16Field TaxGroupID{this, "TaxGroupID", Key};
    TextField Description{this, "Description", 500};
    TextField DescriptionDtl{this, "DescriptionDtl", 500};
    Int16Field PPH{this, "PPH"}; ///< 0 permanent, 1 not final, 2 final, 3 article 26, 4 borne by the government
    Int32Field PRINTNO{this, "PRINTNO"};
    Int16Field HD{this, "HD"}; ///< 1: a heading, not a group
};

inline thread_local PY_TaxGroup TXG;

} // namespace qarmo
