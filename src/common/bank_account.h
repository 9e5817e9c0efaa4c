#pragma once

#include "platform/window/control.h"
#include "tables/organisation/BankAccountTable.h"

// The ten columns that describe a bank account, of a payment point, a payment line or a payroll's transfer.
namespace qarmo {

/// "Bank ID:" to "Bank Account No:". Where the settings refer banks to the cash-and-bank module, the first has a
/// lookup and fills in the bank's name; otherwise all ten are free text.
Controls bankEntries(BankAccountTable& account);
/// The same ten without the lookup, whatever the settings.
Controls plainBankEntries(BankAccountTable& account);
/// The rule of that lookup: takes the name of the bank in BankID, and opens the picker for an unknown one; the bank
/// chosen there brings its name too.
void acceptBank(BankAccountTable& account);

} // namespace qarmo
