#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An entry of the report catalogue.
struct KVReport : Table {
    explicit KVReport(const char* prefix = "KVR") : Table{"KVReport", prefix} {}

    TextField ReportID{this, "ReportID", 10, Key};
    TextField ReportName{this, "ReportName", 50};
    TextField ReportGroup{this, "ReportGroup", 5};
    TextField ReportType{this, "ReportType", 10};
    Int16Field EngineType{this, "EngineType"}; ///< 1 a report file, 3 a program
    TextField CRID{this, "CRID", 100};         ///< the report file
    TextField EXEName{this, "EXEName", 100};   ///< the program
};

inline thread_local KVReport KVR;

} // namespace qarmo
