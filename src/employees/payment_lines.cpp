/*
 * Keeps the payment lines of the employee in the EMP buffer: a form for one line, a window that
 * lists them, and the declaration of the list on the employee form. Both lists open the same form
 * and use ownPaymentLines() to tell whose lines they show. The employee's payment methods steer
 * the rest: without bank pay the window lists nothing, and only mixed pay allows a cash line.
 */
#include "employees/payment_lines.h"

#include "common/bank_account.h"
#include "employees/employees.h"
#include "employees/pay_terms.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "pickers/pickers.h"
#include "tables/employees/PY_EmpBank.h"
#include "tables/suite/CABanks.h"

#include <algorithm>

namespace qarmo {
namespace {

bool isBankLine() {
    return EBK.CashBank_ == PaymentLineKind::Bank;
}

/// What a cash line does without.
std::vector<Field*> bankDetails() {
    return {&EBK.BankAddress, &EBK.BankPhoneNo,       &EBK.BankFaxNo,       &EBK.BankContact,
            &EBK.BankEmail,   &EBK.BankAccountHolder, &EBK.BankAccountType, &EBK.BankAccountNo};
}

// Edits one line, of kind Cash or Bank. The kind decides the prompt of the ID, whether the bank
// details show, and whether the ID may be looked up among the banks.
class PaymentLineForm : public Form {
public:
    PaymentLineForm() : Form{{.table = EBK, .caption = "Update Employee Bank", .identifiedBy = &EBK.BankName}} {
        Controls content{
            entry("No:", EBK.BankNo),
            option("", EBK.CashBank_, {{"Cash", PaymentLineKind::Cash}, {"Bank", PaymentLineKind::Bank}})
                .onAccept([this] { control(EBK.BankID).setPrompt(isBankLine() ? "Bank ID :" : "Cash ID :"); }),
            entryWithButton("Bank ID:", EBK.BankID, [this] { pickBank(); }).onAccept([this] { lookUpBank(); }),
            entry("Description:", EBK.BankName),
        };
        // Entries are taken only for fields in bankDetails(), so whatever is hidden on a cash line
        // is also what check() clears.
        for (const Control& detail : plainBankEntries(EBK))
            if (std::ranges::count(bankDetails(), detail.state().field) > 0)
                content.push_back(detail.shownWhen(isBankLine));
        // The qualified name is needed because the member function check() hides the free one
        // inside this class. Unticking Fixed also drops the amount, which can be entered only
        // while Fixed is 1.
        content.push_back(qarmo::check("Fixed", EBK.Fixed_).onAccept([] {
            if (EBK.Fixed_.empty())
                EBK.Amount.clear();
        }));
        content.push_back(entry("Amount:", EBK.Amount).enabledWhen([] { return EBK.Fixed_ == 1; }));
        setContent({generalTab(content)});
    }

private:
    void primeFields() override {
        EBK.EmpID = EMP.EmpID;
        EBK.BankNo = nextNumber(EBK.BankNo, ownPaymentLines());
        // This must follow the numbering above, since mayBeTheCashLine() leaves the line with the
        // buffer's BankNo out of its count.
        EBK.CashBank_ = mayBeTheCashLine() ? PaymentLineKind::Cash : PaymentLineKind::Bank;
    }

    bool opening() override {
        control(EBK.CashBank_).enable(mayBeTheCashLine());
        lookupButton(control(EBK.BankID)).show(refersToBanks());
        // The prompt otherwise changes only when the kind is accepted, so a line that opens as
        // cash has to get its own here.
        if (!isBankLine())
            control(EBK.BankID).setPrompt("Cash ID:");
        return true;
    }

    // Bank details are cleared here and not when the kind is switched, so going to Cash and back
    // before saving loses nothing. A line that is not fixed passes whatever its amount; a fixed
    // one with 0 is refused.
    bool check() override {
        if (!isBankLine())
            for (Field* detail : bankDetails())
                detail->clear();
        return EBK.Fixed_.empty() || EBK.Amount > 0 ||
               refuse(control(EBK.Amount), "Amount must be greater than 0", "Warning!");
    }

    static bool mayBeTheCashLine() {
        return hasMixedPay() && countRows(EBK, ownPaymentLines() && equals(EBK.CashBank_, PaymentLineKind::Cash) &&
                                                   differs(EBK.BankNo, EBK.BankNo)) == 0;
    }

    [[nodiscard]] bool refersToBanks() const { return banksAreListed_ && isBankLine(); }

    // A picked ID goes through lookUpBank() just as a typed one does.
    void pickBank() {
        if (refersToBanks() && pickInto(EBK.BankID, CAB.BankID, SelectPYCABank))
            lookUpBank();
    }

    void lookUpBank() {
        if (!refersToBanks())
            return;
        acceptBank(EBK);
    }

    // Read once for each opening of the form, so a changed setting takes effect the next time it
    // opens.
    const bool banksAreListed_ = getConfigNumber("PY_RefCABanks") == 1;
};

// The filter is settled at construction: without bank pay it is plain false, so lines still stored
// for such an employee do not appear.
class PaymentLineList : public ListWindow {
public:
    PaymentLineList()
        : ListWindow{"Employee Bank",
                     {.table = EBK,
                      .columns = {{"Bank ID", EBK.BankID},
                                  {"Name", EBK.BankName, "@s14"},
                                  {"Address", EBK.BankAddress, "@s8"},
                                  Column{"Phone No", EBK.BankPhoneNo, "@s8"}.sortedAs("PhoneNo"),
                                  Column{"Fax No", EBK.BankFaxNo, "@s8"}.sortedAs("FaxNo"),
                                  {"Contact", EBK.BankContact, "@s8"},
                                  {"Email", EBK.BankEmail, "@s8"},
                                  Column{"Account Holder", EBK.BankAccountHolder, "@s14"}.sortedAs("AccountHolder"),
                                  Column{"Account Type", EBK.BankAccountType, "@s10"}.sortedAs("AccountType"),
                                  Column{"Account No", EBK.BankAccountNo, "@s15"}.sortedAs("AccountNo"),
                                  Column{"Fixed", EBK.Fixed_}.tick(),
                                  Column{"Amount", EBK.Amount}.returnsWithRight()},
                      .filter = hasBankPay() ? ownPaymentLines() : Sql{"false"},
                      .form = FPYEmpBank,
                      .buttons = {"&Insert", "&Change", "&Delete"}}} {}

private:
    /// A user who may not add the missing line is not held in the window for it.
    bool mayExit() override {
        // The tests are tried in order and the first that holds lets the user go. The refusal
        // stands last, so its message appears only when all of them fail.
        return !isBankPay(EMP.Pmt_Mtd) || countRows(EBK, ownPaymentLines()) > 0 || !list.insertButton().isEnabled() ||
               refuse(list.control(), "An employee who is paid by bank transfer needs at least one bank line.");
    }
};

} // namespace

// Reads the EMP buffer anew at each call, which is why it can serve as a live filter as well as in
// single queries.
Sql ownPaymentLines() {
    return equals(EBK.EmpID, EMP.EmpID);
}

ListDeclaration paymentLinesOnForm() {
    return {.table = EBK,
            .columns = {{"No", EBK.BankNo},
                        Column{"Cash", EBK.CashBank_}.tick(PaymentLineKind::Cash),
                        Column{"Fixed", EBK.Fixed_}.tick(),
                        {"Cash/Bank ID", EBK.BankID},
                        Column{"Amount", EBK.Amount}.returnsWithRight(),
                        {"Address", EBK.BankAddress, "@s8"},
                        {"Phone No", EBK.BankPhoneNo, "@s8"},
                        {" Fax No", EBK.BankFaxNo, "@s8"},
                        {"Contact", EBK.BankContact, "@s8"},
                        {"Email", EBK.BankEmail, "@s8"},
                        {"Account Holder", EBK.BankAccountHolder, "@s14"},
                        {"Account Type", EBK.BankAccountType, "@s10"},
                        {"Account No", EBK.BankAccountNo, "@s15"}},
            .liveFilter = ownPaymentLines,
            .form = FPYEmpBank,
            // The lines are the bank list's, whichever window shows them.
            .insert = {.right = rightOf("TPYEmpBank", "Insert")},
            .change = {.right = rightOf("TPYEmpBank", "Change")},
            .remove = {.right = rightOf("TPYEmpBank", "Delete")},
            .buttons = {"ADD", "Edit", "Delete"}};
}

void TPYEmpBank() {
    runWindow<PaymentLineList>("TPYEmpBank");
}

void FPYEmpBank() {
    runWindow<PaymentLineForm>("FPYEmpBank");
}

} // namespace qarmo
