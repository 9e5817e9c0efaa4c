#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An account of the chart. Account codes repeat across entities.
struct GLCOA : Table {
    explicit GLCOA(const char* prefix = "GLC7") : Table{"GLCOA", prefix} {}

    Int32Field COAID{this, "COAID", Key};
    TextField Code{this, "Code", 100};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField LongDesc{this, "LongDesc", 100};
    Int16Field Blocked{this, "Blocked"};
};

inline thread_local GLCOA GLC7;

// Further buffers on the chart, GLCOA2 to GLCOA7, so that a window can hold seven accounts at once.
inline thread_local GLCOA GLC{"GLC"};
inline thread_local GLCOA GLC2{"GLC2"};
inline thread_local GLCOA GLC3{"GLC3"};
inline thread_local GLCOA GLC4{"GLC4"};
inline thread_local GLCOA GLC1{"GLC1"};
inline thread_local GLCOA GLC11{"GLC11"};

} // namespace qarmo
