#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A login that may print a report.
struct KVReportUser : Table {
    explicit KVReportUser(const char* prefix = "KVU") : Table{"KVReportUser", prefix} {}

    TextField ReportID{this, "ReportID", 10, Key};
    TextField LoginID{this, "LoginID", 12, Key};
};

inline thread_local KVReportUser KVU;

} // namespace qarmo
