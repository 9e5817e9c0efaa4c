#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A setting of the configuration store. Names match without regard to case.
struct KVCONFIG : Table {
    explicit KVCONFIG(const char* prefix = "KVC1") : Table{"KVCONFIG", prefix} {}

    TextField ConfigName{this, "ConfigName", 30, Key};
    TextField ConfigType{this, "ConfigType", 1, Key};
    TextField ConfigSubKey{this, "ConfigSubKey", 10, Key};
    TextField ConfigValue{this, "ConfigValue", 0};
};

inline thread_local KVCONFIG KVC1;

} // namespace qarmo
