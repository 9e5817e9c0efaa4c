#include "frame/gates.h"
#include "frame/settings.h"
#include "platform/values/text.h"
#include "support/all_procedures.h"
#include "tables/pay_amounts.h"

#include <sstream>

namespace qarmo {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The sample company in the middle of its work, each of its amounts of pay ending in cents that no other amount of
/// the company has, so that where an amount is drawn tells what it is. None of them is 0.
class PayAmounts : public BusyCompanyTest {
protected:
    PayAmounts() {
        given("update PY_EmpBank set Fixed_ = 1, Amount = 1000000");
        raise(declaredPay(), 1000);
    }

    /// A column of money, by its table.
    using Money = std::pair<std::string, std::string>;

    static std::set<Money> declaredPay() {
        std::set<Money> pay;
        for (const Field* amount : payAmounts())
            pay.insert({lower(tableOf(*amount).tableName()), lower(amount->name())});
        return pay;
    }

    /// Every column of money in the database but those that are no pay: whatever a window reads, an amount of pay
    /// that payAmounts() leaves out is among them.
    static std::set<Money> everyAmountOfPay() {
        std::set<Money> pay = declaredPay();
        for (const Row& column : selectRows("select table_name, column_name from information_schema.columns "
                                            "join information_schema.tables using (table_schema, table_name) "
                                            "where table_schema = current_schema() and table_type = 'BASE TABLE' "
                                            "and domain_name = 'amount'"))
            if (!isNoPay({column[0].text(), column[1].text()}))
                pay.insert({column[0].text(), column[1].text()});
        return pay;
    }

    /// The money that a user without the right of pay sees, as it is none.
    static bool isNoPay(const Money& money) {
        // Of a payroll, real or trial: the tax, and what it is worked out from besides the pay, under the right of
        // tax amounts; the loan that it pays out and the instalment that it takes back; the rounding of the net pay.
        static const std::set<std::string> ofPayroll{
            "taxbenefit", "incomereduction", "pensionamt",        "taxfree", "taxadmalw",      "taxamt",
            "taxgovamt",  "taxpaid",         "calculatedtaxpaid", "loan",    "loaninstalment", "roundoff"};
        static const std::set<std::string> wholeTables{
            // additions and deductions, their profiles and the employee's own
            "py_adpayroll", "py_adpayrolldtl", "py_adprofiledtl", "py_empdtl", "py_payrolldtl", "py_temp_payrolldtl",
            // loans, their balances and their invoices
            "py_loan", "py_empbalance", "rppmtsch", "rppmtallocation", "rptranshdr",
            // the tax settings and the annual forms, which have windows of their own
            "py_taxsetup", "py_f1721", "py_f1721_a1",
            // the size of a store
            "inlocation"};
        const auto& [table, column] = money;
        return wholeTables.contains(table) ||
               ((table == "py_payroll" || table == "py_temp_payroll") && ofPayroll.contains(column));
    }

    /// By the rupiah given, and by cents of its own.
    static void raise(const std::set<Money>& amounts, int rupiah) {
        given("set session_replication_role = replica"); // posted payrolls take no change otherwise
        int cents = 11;
        for (const auto& [table, column] : amounts)
            execute({"update ? set ? = ? + ? + ? / 100.0", Sql::name(table), Sql::name(column), Sql::name(column),
                     rupiah, cents += 2});
        given("set session_replication_role = origin");
    }

    /// As the windows show them.
    static std::vector<std::string> shownPay() {
        std::vector<std::string> shown;
        for (const Field* amount : payAmounts()) {
            const Sql column = Sql::name(amount->name());
            for (const Row& row :
                 selectRows({"select distinct ? from ?", column, Sql::name(tableOf(*amount).tableName())}))
                shown.push_back(trimmed(amount->picture(configuredAmountPlaces()).format(row[0])));
        }
        return shown;
    }

    /// Every right of its gate but the one that shows pay, whatever the gate calls it.
    static std::vector<std::string_view> allButPay(const Gate& gate) {
        std::vector<std::string_view> rights;
        for (const std::string_view right : gate.rights)
            if (lower(replaced(std::string{right}, " ", "")) != "basepay")
                rights.push_back(right);
        return rights;
    }

    /// Each line of the text before that the text after does not hold at its place, with what stands there instead,
    /// behind the last line before it that holds: its prompt, mostly.
    static std::vector<std::string> changedLines(const std::string& before, const std::string& after) {
        std::istringstream was{before};
        std::istringstream is{after};
        std::vector<std::string> changed;
        std::string kept;
        while (was || is) {
            std::string old;
            std::string now;
            std::getline(was, old);
            std::getline(is, now);
            if (old != now)
                changed.push_back(kept + " " + old + " -> " + now);
            else if (!old.empty())
                kept = old;
        }
        return changed;
    }

    void signInWithAllButPay() {
        given("update SEC_User set Level = 1 where LoginID = 'ANI'; delete from SEC_Grant where LoginID = 'ANI'");
        for (const Gate& gate : Gate::all())
            grant(gate.procedure, allButPay(gate));
    }
};

TEST_F(PayAmounts, NoWindowDrawsOneForAUserWithoutItsRightOfPay) {
    const std::vector<std::string> pay = shownPay();
    ASSERT_GT(pay.size(), 20U);
    const auto rows = typicalRows();
    const auto payDrawnBy = [&](const ListedProcedure& procedure) {
        const Clerk clerk{[&] { procedure.call(rows); }};
        const std::string drawn = drawnTexts(clerk.window());
        std::vector<std::string> found;
        std::ranges::copy_if(pay, std::back_inserter(found),
                             [&](const std::string& amount) { return drawn.find(amount) != std::string::npos; });
        return found;
    };

    // A supervisor holds every right.
    std::vector<const ListedProcedure*> showingPay;
    std::set<std::string> names;
    for (const ListedProcedure& procedure : listedProcedures())
        if (procedure.hasWindow && !payDrawnBy(procedure).empty()) {
            showingPay.push_back(&procedure);
            names.insert(procedure.name);
        }
    EXPECT_THAT(names, IsSupersetOf({"TPYEmployee", "FTPYEmployee", "TPYEmpBank", "FPYEmpBank", "TPYEmployeeHistory",
                                     "TPYPayroll", "FPYPayroll", "FPYPayrollBank", "TPYApproval", "FPYCalculator",
                                     "FPYBackPay", "TPYAnnualBonus", "FPYAnnualBonus"}));

    signInWithAllButPay();
    for (const ListedProcedure* procedure : showingPay)
        EXPECT_THAT(payDrawnBy(*procedure), IsEmpty()) << procedure->name;

    // A gated window names its right of pay, which shows them to a user who is no supervisor. One without a gate
    // shows them as the window that opens it does.
    for (const Gate& gate : Gate::all())
        grant(gate.procedure, gate.rights);
    for (const ListedProcedure* procedure : showingPay)
        if (Gate::of(procedure->name)) {
            EXPECT_THAT(payDrawnBy(*procedure), Not(IsEmpty())) << procedure->name;
        }
}

// A figure worked out from an amount of pay, a sum or a difference, tells it as well as the amount itself. Every
// column of money is raised, so that one that ought to be declared and is not shows too.
TEST_F(PayAmounts, WhatAUserWithoutItsRightOfPaySeesDoesNotChangeWithThePay) {
    signInWithAllButPay();
    const auto rows = typicalRows();
    const auto drawnByEach = [&] {
        // A form shows the row that its list hands it, as the list reads it now.
        const auto rowsNow = readAgain(rows);
        std::map<std::string, std::string> drawn;
        for (const ListedProcedure& procedure : listedProcedures())
            if (procedure.hasWindow) {
                const Clerk clerk{[&] { procedure.call(rowsNow); }};
                drawn[procedure.name] = drawnTexts(clerk.window());
            }
        return drawn;
    };

    for (const Money& declared : declaredPay())
        EXPECT_FALSE(isNoPay(declared)) << declared.first << "." << declared.second;
    const auto before = drawnByEach();
    raise(everyAmountOfPay(), 2000);
    const auto after = drawnByEach();
    for (const auto& [procedure, drawn] : before)
        EXPECT_THAT(changedLines(drawn, after.at(procedure)), IsEmpty()) << procedure;
}

} // namespace
} // namespace qarmo
