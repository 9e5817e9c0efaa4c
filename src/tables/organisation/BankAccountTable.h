/*
 * Gives tables that derive from it, such as PY_EmpBank, one shared set of bank columns.
 */
#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// The columns that describe a bank account.
struct BankAccountTable : Table {
    BankAccountTable(const char* table, const char* prefix) : Table{table, prefix} {}

    // No field here is a Key, so the derived table declares its own; these are constructed before
    // the derived table's fields.
    TextField BankID{this, "BankID", 10};
    TextField BankName{this, "BankName", 50};
    TextField BankAddress{this, "BankAddress", 100};
    TextField BankPhoneNo{this, "BankPhoneNo", 25};
    TextField BankFaxNo{this, "BankFaxNo", 25};
    TextField BankContact{this, "BankContact", 40};
    TextField BankEmail{this, "BankEmail", 25};
    TextField BankAccountHolder{this, "BankAccountHolder", 40};
    TextField BankAccountType{this, "BankAccountType", 40};
    TextField BankAccountNo{this, "BankAccountNo", 40};
};

} // namespace qarmo
