#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A kind of journal.
struct GLJournalType : Table {
    explicit GLJournalType(const char* prefix = "GLJ") : Table{"GLJournalType", prefix} {}

    TextField JournalType{this, "JournalType", 5, Key};
    TextField AppSetID{this, "AppSetID", 10, Refers};
    TextField Description{this, "Description", 40};
    Int16Field System_{this, "System_"};         ///< 1: written by a module, not by hand
    TextField SystemType{this, "SystemType", 5}; ///< that module, PY for payroll
    TextField Numbering{this, "Numbering", 1};
    TextField XRType{this, "XRType", 5};
    Int32Field CL{this, "CL"}; ///< digits of the journal counter
};

inline thread_local GLJournalType GLJ;

} // namespace qarmo
