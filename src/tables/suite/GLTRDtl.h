/*
 * Maps the lines of journals, keyed by journal number and line number; a line names its cost
 * centre by two fields, CCNo and CCID, which match the two-part key of GLCOSTCENTER.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A line of a journal, in rupiah.
struct GLTRDtl : Table {
    explicit GLTRDtl(const char* prefix = "GLT") : Table{"GLTRDtl", prefix} {}

    TextField JournalNo{this, "JournalNo", 15, Key};
    Int32Field LineNo{this, "LineNo", Key};
    Int32Field COAID{this, "COAID", Refers};
    Int32Field CCNo{this, "CCNo", Refers};
    TextField CCID{this, "CCID", 10, Refers};
    TextField Description{this, "Description", 100};
    AmountField Debit{this, "Debit"};
    AmountField Credit{this, "Credit"};
};

inline thread_local GLTRDtl GLT;

} // namespace qarmo
