#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The one row of captions of the customer groups. A group without a caption is not in use.
struct ARTABLENAMES : Table {
    explicit ARTABLENAMES(const char* prefix = "ART") : Table{"ARTABLENAMES", prefix} {}

    Int16Field ID{this, "ID", Key};
    TextField GroupA{this, "GroupA", 25};
    TextField GroupB{this, "GroupB", 25};
    TextField GroupC{this, "GroupC", 25};
    TextField GroupD{this, "GroupD", 25};
};

inline thread_local ARTABLENAMES ART;

} // namespace qarmo
