// The ledger accounts of a GL group, one row for each entity.
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "organisation/organisation.h"
#include "pickers/pickers.h"
#include "tables/organisation/PY_GLGroup.h"
#include "tables/organisation/PY_GLGroupDtl.h"
#include "tables/suite/GLCOA.h"
#include "tables/suite/KVEntity.h"

#include <algorithm>
#include <array>

namespace qarmo {
namespace {

// One account of the row in the GLD buffer. The number is a reference, so assigning to it changes
// GLD itself.
struct Account {
    Int32Field& number;
    const char* heading;
    const char* prompt;
    /// The buffer in which the picker leaves its choice.
    GLCOA& chart = GLC7;
    // Must be the picker that fills the buffer named above: an account that names another chart
    // needs the matching picker with it.
    void (*picker)() = SelectPYGLCOA;
};

/// The first four accounts: they tie the row to its entity, and they alone can be entered by code.
constexpr std::size_t mainAccountCount = 4;

// The order carries meaning: the first mainAccountCount entries are the main accounts,
// AccountsByCode finds the loan account by its position, and the list shows its columns in this
// order.
std::vector<Account> accounts() {
    return {{GLD.SalaryExpAcc, "Salary Exp. Acc.", "Salary Expense Acc:"},
            {GLD.SalaryPayableAcc, "Salary Payable Acc.", "Salary Payable Acc:", GLC, SelectPYGLCOA2},
            {GLD.EmpLoanAcc, "Emp. Loan Acc.", "Employee Loan Acc:", GLC2, SelectPYGLCOA3},
            {GLD.SalaryRoundAcc, "Salary Round Acc.", "Salary Round Acc:", GLC3, SelectPYGLCOA4},
            {GLD.IncomeTaxAlwExp, "Income Tax Alw. Exp.", "Income Tax Alw. Exp.:"},
            {GLD.IncomeTaxPayable, "Income Tax Payable", "Income Tax Payable:"},
            {GLD.InterestLoanAcc, "Interest Loan Acc.", "Interest Loan Acc:"}};
}

/// The number of the unblocked account of the row's entity that meets the condition; 0 for none.
int usableAccount(const Sql& condition) {
    return lookUp(GLC7.COAID, condition && equals(GLC7.EntityID, GLD.EntityID) && differs(GLC7.Blocked, 1)).as<int>();
}

// Writes the result back: a usable number stays the same, while one that is blocked, unknown or of
// another entity becomes 0, on which allFilled() then decides.
bool checkAccount(Int32Field& number) {
    number = usableAccount(equals(GLC7.COAID, number));
    return allFilled({&number});
}

Control entityDrop() {
    return fileDrop("Entity:", GLD.EntityID, KVE.Description, KVE.EntityID).required();
}

// A new row takes its group from GLG, so that buffer must hold the group before the form opens.
FormDeclaration accountForm() {
    return {.table = GLD,
            .caption = "Payroll GL Group Detail",
            .title = FormTitle::Mode,
            .keyEditable = true,
            .primeFields = [] { GLD.ID = GLG.ID.get(); }};
}

class AccountsByNumber : public Form {
public:
    AccountsByNumber() : Form{accountForm()} {
        const Control entity = entityDrop();
        Controls content{entry("ID:", GLD.ID).disable(), entity};
        for (std::size_t i = 0; i < accounts_.size(); ++i) {
            // The handlers below keep references to this element. That works because accounts_ is
            // a const member and its elements stay in place as long as the form lives.
            const Account& account = accounts_[i];
            const bool isMain = i < mainAccountCount;
            // A filled main account disables the entity, since changing it would leave the row
            // with accounts of the former one.
            if (isMain)
                entity.enabledWhen([&account] { return account.number.empty(); });
            content.push_back(lookupEntry(account.prompt, account.number,
                                          {.key = account.chart.COAID,
                                           .picker = account.picker,
                                           .unknown = isMain ? Unknown::Pick : Unknown::Keep})
                                  .onAccept([&account] { checkAccount(account.number); })
                                  .beside(descriptionOf(account.number, GLC7.COAID, GLC7.Code).width(12),
                                          descriptionOf(account.number, GLC7.COAID, GLC7.LongDesc)));
        }
        setContent({generalTab(content)});
    }

private:
    bool check() override {
        // Empty accounts pass here. The filled ones are looked up again, as an account may have
        // been blocked or the entity changed since it was entered; the search stops at the first
        // failure.
        return std::ranges::all_of(
            accounts_, [](const Account& account) { return account.number.empty() || checkAccount(account.number); });
    }

    const std::vector<Account> accounts_ = accounts();
};

// The row stores account numbers, and the codes exist just in this form. opening() turns the
// stored numbers into codes, and each accepted code is turned back into a number.
class AccountsByCode : public Form {
public:
    AccountsByCode() : Form{accountForm()} {
        const Control entity = entityDrop();
        Controls content{entry("GL Group ID:", GLD.ID).disable(), entity};
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            // Goes by the typed text, not the number, so a code that matched no account also holds
            // the entity until it is emptied.
            entity.enabledWhen([this, i] { return codes_[i].empty(); });
            content.push_back(codeEntry(accounts_[i], codes_[i]));
        }
        setContent({generalTab(content)});
        control(codes_[loanAccount]).setPrompt("Employee Loan  Acc:");
    }

private:
    static constexpr std::size_t loanAccount = 2;

    static Control codeEntry(const Account& account, TextField& code) {
        return lookupEntry(account.prompt, code,
                           {.key = account.chart.Code, .picker = account.picker, .inAcceptAll = true})
            .width(20)
            .onEveryAccept([&account, &code] {
                // A code without a usable account sets the number to 0 and keeps the focus on the
                // entry. An emptied code also gives 0 but lets the user go on, which is how an
                // account is removed.
                account.number = usableAccount(equals(GLC7.Code, code));
                if (account.number.empty() && !code.empty())
                    qarmo::control(code).focus();
            })
            .beside(descriptionOf(account.number, GLC7.COAID, GLC7.LongDesc));
    }

    bool opening() override {
        for (std::size_t i = 0; i < codes_.size(); ++i)
            codes_[i].set(lookUp(GLC7.Code, equals(GLC7.COAID, accounts_[i].number)));
        return true;
    }

    const std::vector<Account> accounts_ = accounts();
    // Runs parallel to the first entries of accounts_: index i is the same account in both, so a
    // change of mainAccountCount needs as many texts here.
    std::array<TextField, mainAccountCount> codes_{TextField{100}, TextField{100}, TextField{100}, TextField{100}};
};

} // namespace

void TPYGLGroupDtl() {
    std::vector<Column> columns{{"ID", GLD.ID}, {"Entity ID", GLD.EntityID}};
    // The accounts are temporary, but the columns outlast them, since the headings are literals
    // and the numbers refer to fields of GLD.
    for (const Account& account : accounts())
        columns.emplace_back(account.heading, account.number);
    // Shows the rows of the group now in the GLG buffer and edits them by account number.
    runList("TPYGLGroupDtl", "G/L Group Account Details",
            {.table = GLD, .columns = columns, .filter = equals(GLD.ID, GLG.ID), .form = FPYGLGroupDtl});
}

void FPYGLGroupDtl() {
    runWindow<AccountsByNumber>("FPYGLGroupDtl");
}

void FPYGLGroupDtl2() {
    runWindow<AccountsByCode>("FPYGLGroupDtl2");
}

} // namespace qarmo
