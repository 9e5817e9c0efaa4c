#include "frame/gates.h"
#include "host/menus.h"
#include "library/library.h"
#include "support/all_procedures.h"
#include "support/company.h"

namespace qarmo::host {
namespace {

/// BUDI approves, as in the sample company, and the ledger lets him use the payroll batch: only rights keep him out.
class MenuGates : public BusyCompanyTest {
protected:
    MenuGates() {
        given("insert into GLBATCHUSERS (BatchID, LoginID) values ('PAYROLL', 'BUDI')");
        signInAs("BUDI");
    }

    /// What the windows below could change: the posting of a period, payroll, settings, back pay and master data.
    static std::string company() {
        return textOf(R"(
            select (select count(*) from GLTRHdr), (select count(*) from RPTransHdr),
                   (select string_agg(PmtID || ':' || Posted_, ' ' order by PmtID) from PY_PmtPeriod),
                   (select count(*) || ' ' || sum(NetPay) from PY_Payroll),
                   (select string_agg(ConfigName || '=' || ConfigValue, ' ' order by ConfigName) from KVCONFIG),
                   (select md5(string_agg(s::text, ';')) from PY_Setup s), (select count(*) from PY_BackPay),
                   (select count(*) from PY_TaxGroup), (select count(*) from PY_ExceptionCalendar))");
    }

    static std::string lastMonth() { return std::to_string(Glo.CurrentPmt.get() - 1); }
};

struct GatedItem {
    std::string procedure;
    /// Its window, or the first that its menu item opens.
    std::string title;
    /// What a user would do in the window, were it to open.
    std::function<void(Clerk&)> attempt = [](Clerk&) {};
    /// The right of the payment-period list that it needs; otherwise Access under its own name.
    std::string_view postingRight = {};
};

std::vector<std::string_view> paymentPeriodRightsBut(std::string_view needed) {
    std::vector<std::string_view> others;
    std::ranges::remove_copy(Gate::of("TPYPaymentPeriod")->rights, std::back_inserter(others), needed);
    return others;
}

TEST_F(MenuGates, RefuseAUserWithoutTheRightAndChangeNothingButLetInWhomItIsGranted) {
    approvePayroll(Glo.CurrentPmt); // so that it could be posted
    const std::vector<GatedItem> items{
        {"TPY_BatchUnPost", "Batch Unpost",
         [](Clerk& clerk) {
             clerk.type("From:", lastMonth());
             clerk.type("To:", lastMonth());
             clerk.press("OK");
         },
         "Unpost"},
        {"TPY_BatchPost", "Batch Post",
         [](Clerk& clerk) {
             clerk.choose("Batch ID:", "Payroll");
             clerk.press("OK");
         },
         "Post"},
        {"TPYSetDefault", "Payroll Set Default",
         [](Clerk& clerk) {
             clerk.choose("Calc.Tax Method:", "For one year");
             clerk.press("OK");
         }},
        {"FPYSetup", "Set Default",
         [](Clerk& clerk) {
             clerk.type("Name:", "Someone Else");
             clerk.press("OK");
         }},
        {"FCreatePayroll", "Create Payroll"},
        {"PPYUnBackPay", "Back Pay"},
        {"TPYTaxGroup", "Tax Group"},
        {"FCalculatorPayroll", "Calculator Payroll"},
        {"PPYBackPay", "Back Pay Process"},
        {"FPYBackPay", "Select Employee"},
        {"FPYChangeADPayroll", "Select Employee"},
        {"TPYExceptionCalendar", "Exception Calendar"},
        {"TPYProcessChangeShift", "Change Shift"},
        {"TPYProcessRollingMassCC", "Process Mass Rolling Employee Group"},
        {"TPYProcessRollingSheetCC", "Prepare Rolling Sheet Employee Group"},
        {"TPYSummAttendance", "Process Summary Attendance"},
        {"PY_SetEmpDetail", "Set Loan Default"},
        {"PY_SetEmpIDAndLeaveDocNo", "Employee & Leave Setup"},
    };
    for (const GatedItem& item : items) {
        SCOPED_TRACE(item.procedure);
        given("delete from SEC_Grant where LoginID = 'BUDI'");
        // None of the list's other rights lets one post or unpost a range.
        if (!item.postingRight.empty())
            grant("TPYPaymentPeriod", paymentPeriodRightsBut(item.postingRight));
        const std::string before = company();
        {
            Clerk refused{launchOf(item.procedure)};
            EXPECT_EQ(refused.title(), "Access Restricted");
            if (refused.hasMessage()) {
                EXPECT_THAT(refused.answer(), HasSubstr("no access"));
                EXPECT_EQ(refused.response(), Response::Cancelled);
            } else {
                item.attempt(refused);
            }
        }
        EXPECT_EQ(company(), before);

        if (item.postingRight.empty())
            grant(item.procedure);
        else
            grant("TPYPaymentPeriod", {item.postingRight});
        EXPECT_EQ(Clerk{launchOf(item.procedure)}.title(), item.title);
    }
}

TEST_F(MenuGates, TheRefusalNamesTheWindowAndWhatASupervisorMayGrantUnderWhichKey) {
    struct Case {
        std::string procedure;
        std::vector<std::string_view> heldOfThePeriodList;
        std::string told;
    };
    const std::string grantable = "|A supervisor can grant you its ";
    for (const Case& refused : {
             Case{"TPYTaxGroup", {}, "Tax Group (TPYTaxGroup)." + grantable + "right Access in Users and Rights."},
             Case{"TPYKVEntity", {}, "Entity (KVEntity)." + grantable + "right Access in Users and Rights."},
             Case{"TPY_BatchUnPost",
                  {},
                  "Batch Unpost (PaymentPeriod)." + grantable + "rights Access and Unpost in Users and Rights."},
             Case{"TPY_BatchUnPost", paymentPeriodRightsBut("Unpost"),
                  "Batch Unpost (PaymentPeriod)." + grantable + "right Unpost in Users and Rights."},
             Case{"PY_Post",
                  {"Unpost"},
                  "Post Transaction (PaymentPeriod)." + grantable + "right Post in Users and Rights."},
         }) {
        SCOPED_TRACE(refused.procedure);
        given("delete from SEC_Grant where LoginID = 'BUDI'");
        if (!refused.heldOfThePeriodList.empty())
            grant("TPYPaymentPeriod", refused.heldOfThePeriodList);
        Clerk clerk{launchOf(refused.procedure)};
        EXPECT_EQ(clerk.title(), "Access Restricted");
        EXPECT_EQ(clerk.answer(), "You have no access to the window " + refused.told);
    }

    // A window that another opens is named by its title.
    given("delete from SEC_Grant where LoginID = 'BUDI'");
    grant("TPYEmployee");
    Clerk clerk{launchOf("TPYEmployee")};
    clerk.press("Payroll History");
    EXPECT_EQ(clerk.answer(), "You have no access to the window Employee History (TPYEmployeeHistory)." + grantable +
                                  "right Access in Users and Rights.");

    // A row of a list that the approver may see but not open: a double click and Enter say what the list lacks.
    given("delete from SEC_Grant where LoginID = 'BUDI'");
    grant("TPYPayroll", {"Base Pay"});
    Clerk approver{launchOf("TPYPayroll")};
    for (const std::function<void()>& opening : std::vector<std::function<void()>>{
             [&] { approver.doubleClick("E00001"); }, [&] { approver.key(Keystroke::Enter); }}) {
        opening();
        EXPECT_EQ(approver.answer(), "You have no access to the window Payroll (TPYPayroll)." + grantable +
                                         "right Change in Users and Rights.");
        EXPECT_EQ(approver.title(), "Payroll");
    }
}

TEST(Gates, NameEachWindowByOneMenuItemOrByItsTitle) {
    std::set<std::string> started;
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items)
            started.insert(item.launch.procedure);
    for (const Gate& gate : Gate::all())
        EXPECT_NE(started.contains(gate.procedure), !gate.title.empty()) << gate.procedure;
}

/// Every user needs these, and they change nothing but the periods of the user's own session.
const std::set<std::string> openToAll{"PY_ChangePeriod", "ChangePmtPeriod"};

TEST(MenuItems, AreGatedSaveThoseThatEveryUserNeeds) {
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items) {
            if (!item.caption.empty()) {
                EXPECT_EQ(Gate::of(item.launch.procedure) != nullptr, !openToAll.contains(item.launch.procedure))
                    << item.caption;
            }
        }
}

TEST(MenuItems, StartProceduresThatTheLibraryExports) {
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items)
            if (!item.caption.empty()) {
                EXPECT_TRUE(QARMO::find(item.launch.procedure)) << item.caption;
            }
}

} // namespace
} // namespace qarmo::host
