/*
 * Maps table GLCOSTCENTER, whose key pairs the set number CC_No with CC_ID, so the same CC_ID may
 * occur in several sets.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A cost centre within its set.
struct GLCOSTCENTER : Table {
    explicit GLCOSTCENTER(const char* prefix = "GLC8") : Table{"GLCOSTCENTER", prefix} {}

    Int32Field CC_No{this, "CC_No", Key};
    TextField CC_ID{this, "CC_ID", 10, Key};
    TextField Description{this, "Description", 40};
    Int16Field Closed{this, "Closed"};
};

inline thread_local GLCOSTCENTER GLC8;

} // namespace qarmo
