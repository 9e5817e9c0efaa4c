#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A change of a profile's components.
struct PY_AuditTrail : Table {
    explicit PY_AuditTrail(const char* prefix = "PYAT") : Table{"PY_AuditTrail", prefix} {}

    Int32Field Sys{this, "Sys", Key};
    DateField EventDate_DATE{this, "EventDate_DATE"};
    TimeField EventDate_TIME{this, "EventDate_TIME"};
    TextField EventStr{this, "EventStr", 50};
    TextField Menu{this, "Menu", 30};
    TextField SubMenu{this, "SubMenu", 30};
    TextField Field{this, "Field", 30};       ///< the profile
    AmountField PrevValue{this, "PrevValue"}; ///< the payment period that the components came from
    AmountField NewValue{this, "NewValue"};   ///< the one that received them
    TextField LoginID{this, "LoginID", 15};
};

inline thread_local PY_AuditTrail PYAT;

} // namespace qarmo
