#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Something unusual that an auditor may want to know about.
struct KVExceptionLog : Table {
    explicit KVExceptionLog(const char* prefix = "KVX") : Table{"KVExceptionLog", prefix} {}

    Int32Field Sys{this, "Sys", Key};
    DateField LogDate{this, "LogDate"};
    TimeField LogTime{this, "LogTime"};
    Int16Field Severity{this, "Severity"};
    TextField Message{this, "Message", 0};
    TextField Module{this, "Module", 5};
    TextField Menu{this, "Menu", 30};
    TextField SubMenu{this, "SubMenu", 30};
};

inline thread_local KVExceptionLog KVX;

} // namespace qarmo
