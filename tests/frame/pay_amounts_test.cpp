#include "frame/gates.h"
#include "frame/settings.h"
#include "platform/values/text.h"
#include "support/all_procedures.h"
#include "tables/pay_amounts.h"

namespace qarmo {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// The sample company in the middle of its work, each of its amounts of pay ending in cents that no other amount of
/// the company has, so that where an amount is drawn tells what it is. None of them is 0.
class PayAmounts : public BusyCompanyTest {
protected:
    PayAmounts() {
        given("set session_replication_role = replica"); // posted payrolls take no change otherwise
        given("update PY_EmpBank set Fixed_ = 1, Amount = 1000000");
        int cents = 11;
        for (const Field* amount : payAmounts()) {
            const Sql column = Sql::name(amount->name());
            execute({"update ? set ? = ? + 1000 + ? / 100.0", Sql::name(tableOf(*amount).tableName()), column, column,
                     cents += 2});
        }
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
                                     "TPYPayroll", "FPYPayroll", "FPYPayrollBank", "TPYApproval", "FPYCalculator"}));

    given("update SEC_User set Level = 1 where LoginID = 'ANI'; delete from SEC_Grant where LoginID = 'ANI'");
    for (const Gate& gate : Gate::all())
        grant(gate.procedure, allButPay(gate));
    for (const ListedProcedure* procedure : showingPay)
        EXPECT_THAT(payDrawnBy(*procedure), IsEmpty()) << procedure->name;
}

} // namespace
} // namespace qarmo
