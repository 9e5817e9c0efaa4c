#include "common/bank_account.h"

#include "frame/lookup.h"
#include "pickers/pickers.h"
#include "platform/tenvi/config.h"
#include "platform/window/window.h"
#include "tables/suite/CABanks.h"

namespace qarmo {
namespace {

constexpr int widestEntry = 40;

std::vector<std::pair<std::string, TextField*>> namedFields(BankAccountTable& account) {
    return {{"ID", &account.BankID},
            {"Name", &account.BankName},
            {"Address", &account.BankAddress},
            {"Phone No", &account.BankPhoneNo},
            {"Fax No", &account.BankFaxNo},
            {"Contact", &account.BankContact},
            {"Email", &account.BankEmail},
            {"Account Holder", &account.BankAccountHolder},
            {"Account Type", &account.BankAccountType},
            {"Account No", &account.BankAccountNo}};
}

} // namespace

void acceptBank(BankAccountTable& account) {
    bool known = CAB.fetch(account.BankID);
    if (!known && !account.BankID.empty()) {
        known = pickInto(account.BankID, CAB.BankID, SelectPYCABank);
        if (!known)
            control(account.BankID).focus();
    }
    // A bank picked in place of an unknown code brings its name, as a typed known code does.
    account.BankName = known ? CAB.Description.get() : std::string{};
}

Controls plainBankEntries(BankAccountTable& account) {
    Controls entries;
    for (const auto& [name, field] : namedFields(account))
        entries.push_back(entry("Bank " + name + ":", *field).width(std::min(field->size(), widestEntry)));
    return entries;
}

Controls bankEntries(BankAccountTable& account) {
    Controls entries = plainBankEntries(account);
    if (getConfigNumber("PY_RefCABanks") == 1)
        entries.front() = lookupEntry("Bank ID:", account.BankID,
                                      {.key = CAB.BankID, .picker = SelectPYCABank, .unknown = Unknown::Keep})
                              .onAccept([&account] { acceptBank(account); });
    return entries;
}

} // namespace qarmo
