#pragma once

#include "platform/framework/table.h"

// The kit's store is DBA.SEC: the tables of the schema DBA whose names begin with SEC.
namespace qarmo {

struct SEC_User : Table {
    SEC_User() : Table{"SEC_User", "USR"} {}

    TextField LoginID{this, "LoginID", 12, Key};
    TextField FullName{this, "FullName", 50};
    Int16Field Level{this, "Level"};
    TextField PasswordHash{this, "PasswordHash", 0};
};

/// Every right that could be granted to a user, and whether the user holds it.
struct SEC_UserRight : Table {
    SEC_UserRight() : Table{"SEC_UserRight", "RGT"} {}

    TextField LoginID{this, "LoginID", 12, Key};
    TextField AccessKey{this, "AccessKey", 40, Key};
    Int16Field Slot{this, "Slot", Key};
    TextField Name{this, "Name", 40};
    Int16Field Held{this, "Held"};
};

} // namespace qarmo
