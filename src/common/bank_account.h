#pragma once

#include "platform/framework/list_declaration.h"
#include "tables/organisation/BankAccountTable.h"

// The ten columns that describe a bank account, of a payment point, a payment line or a payroll's transfer.
namespace qarmo {

/// "Bank ID:" to "Bank Account No:". Where the settings refer banks to the cash-and-bank module, the first has a
/// lookup and fills in the bank's name; otherwise all ten are free text.
Controls bankEntries(BankAccountTable& account);
/// The same ten without the lookup, whatever the settings.
Controls plainBankEntries(BankAccountTable& account);

/// "ID" to "Account No", under the heading "Bank Info".
std::vector<Column> bankColumns(BankAccountTable& account);
/// "Bank ID" to "Bank Account No".
std::vector<Sort> bankSorts(BankAccountTable& account);

} // namespace qarmo
