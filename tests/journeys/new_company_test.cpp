// From the first start to a first posted payroll, with no row put in by SQL.
#include "additions_deductions/additions_deductions.h"
#include "employees/employees.h"
#include "organisation/organisation.h"
#include "payroll/payroll.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Entries is a vector rather than a map, so the texts go in exactly as written, one after another,
// and a prompt may even occur twice.
void typeAll(Clerk& clerk, const Entries& entries) {
    for (const auto& [prompt, text] : entries)
        clerk.type(prompt, text);
}

// Suits a window whose form opens from the list's toolbar and closes with one OK. The clerk then
// stands on the list again, so a caller can go on there, as enterSecurityLevel does when it
// reopens the new row.
void insert(Clerk& list, const Entries& entries) {
    list.toolbar(Action::Insert);
    typeAll(list, entries);
    list.press("OK");
}

// The number is not typed when nameComponents makes the name, only when addComponent puts it in
// the profile. The components of each kind must therefore stand in the order of their numbers.
// Entries comes last so that a component without any can leave it out.
struct Component {
    std::string kind;
    std::string number;
    std::string name;
    std::string formula;
    Entries entries;
};

// Ten components with nine different formulas, as Transport and JHT share "From Master"; the test
// expects these counts as "10|9". A change here also moves the gross, the tax and the ledger
// figures worked out in the test.
const std::vector<Component> components{
    {"Addition", "1", "Transport", "From Master", {{"Default Value:", "20000"}}},
    {"Addition", "2", "Position", "Factor of Base Pay", {{"Factor:", "0.1"}}},
    {"Addition", "3", "Overtime", "Overtime & Losttime"},
    {"Addition", "4", "Extra day", "Daily Rate Employee"},
    {"Addition", "5", "Loyalty", "Length of Service", {{"Default Value:", "100000"}}},
    {"Addition", "6", "Unused leave", "Leave Substitute"},
    {"Addition", "7", "Holiday bonus", "Annual Bonus"},
    {"Addition", "8", "Medical claims", "User Entry"},
    {"Deduction", "1", "Instalment", "Loan Installment"},
    {"Deduction", "2", "JHT", "From Master"},
};

void nameComponents() {
    Clerk clerk{TPYADName};
    for (const Component& component : components) {
        clerk.press("Insert");
        clerk.choose("A/D:", component.kind);
        clerk.type("Name:", component.name);
        clerk.press("OK");
    }
}

// Needs the names from nameComponents: the text beside the typed 2 must read JHT, which shows that
// deduction 2 is the one meant.
void makeSettings() {
    Clerk settings{FPYSetup};
    typeAll(settings, {{"Name:", "PT Maju"}, {"Group 1 Name:", "Department"}, {"SET:GROUP1CCNO", "1"}});
    settings.type("A/D No.#2", "2");
    EXPECT_EQ(settings.besideText("A/D No.#2"), "JHT");
    settings.press("OK");

    Clerk numbering{PY_SetEmpIDAndLeaveDocNo};
    // The prefix PM and the length 3 lead to the number PM001, by which the test later opens the
    // new employee's payroll.
    typeAll(numbering, {{"Employee ID Prefix:", "PM"}, {"Employee ID Length:", "3"}});
    numbering.press("OK");
}

void enterCodes() {
    Clerk grades{TPYGrade};
    insert(grades, {{"Grade ID:", "G1"}, {"Description:", "Staff"}});
    Clerk workTypes{TPYWorkType};
    insert(workTypes, {{"Work Type ID:", "PERM"}, {"Description:", "Permanent"}});

    Clerk departments{TPYEmployeeGroup1};
    departments.toolbar(Action::Insert);
    typeAll(departments, {{"ID:", "PRD"}, {"Description:", "Production"}});
    // These shares split the salary expense in the ledger: of 12,400,000, 25 % or 3,100,000 goes
    // to ADM and 75 % or 9,300,000 to OPS. They must add up to 100 for the ledger lines to hold
    // the whole gross.
    for (const auto& [costCentre, share] : Entries{{"Administration", "25"}, {"Operations", "75"}}) {
        departments.press("ADD");
        departments.choose("Cost Center ID:", costCentre);
        departments.type("Percentage:", share);
        departments.press("OK");
    }
    // The OK inside the loop closes the form of one share; this one closes the department itself.
    departments.press("OK");
}

// The level is saved first and then opened again to receive its login, hence two OKs at the end:
// one for the login, one for the level. hireEmployee chooses this level by its description.
void enterSecurityLevel() {
    Clerk clerk{TPYSecurityLvl};
    insert(clerk, {{"Description:", "Managers"}});
    clerk.doubleClick("Managers");
    clerk.press("ADD");
    clerk.choose("Login ID:", "boss");
    clerk.press("OK");
    clerk.press("OK");
}

// Each purpose has its own account number, so a posting to the wrong one shows up in the last
// query of the test. Of these seven, only 1, 2 and 6 receive amounts there; account 9 comes from
// the JHT component instead.
void enterGlAccounts() {
    Clerk clerk{TPYGLGroup};
    insert(clerk, {{"ID:", "STAFF"}, {"Description:", "Staff"}});
    clerk.press("Account Details");
    clerk.toolbar(Action::Insert);
    clerk.choose("Entity:", "Main entity");
    typeAll(clerk, {{"Salary Expense Acc:", "1"},
                    {"Salary Payable Acc:", "2"},
                    {"Employee Loan Acc:", "3"},
                    {"Salary Round Acc:", "4"},
                    {"Income Tax Alw. Exp.:", "5"},
                    {"Income Tax Payable:", "6"},
                    {"Interest Loan Acc:", "7"}});
    clerk.press("OK");
}

// Only the year and month of the day count: 17-02-2023 gives a period from 01-02-2023 to
// 28-02-2023, with payment and journal both dated on the 28th.
void addMonthlyPeriod(const std::string& description, Date day) {
    const std::string payday = day.endOfMonth().text();
    Clerk clerk{TPYPaymentPeriod};
    clerk.press("Insert");
    typeAll(clerk, {{"Payment Date:", payday}, {"Description:", description}, {"Journal Date:", payday}});
    clerk.lookUp("Rate ID:");
    clerk.press("Select");
    clerk.tick("Monthly");
    typeAll(clerk, {{"PMP:MDate1", Date{day.year(), day.month(), 1}.text()}, {"PMP:MDate2", payday}});
    clerk.press("OK");
}

void makeCurrent(const std::string& period) {
    Clerk clerk{ChangePmtPeriod};
    clerk.choose("Current Payment Period:", period);
    clerk.press("OK");
}

// Kind and number together pick the component, since both additions and deductions count from 1.
// The formula is chosen before the entries are typed, because the entries are the figures that go
// with it.
void addComponent(Clerk& clerk, const Component& component) {
    clerk.press("ADD");
    clerk.choose("ADL:AD_", component.kind);
    clerk.type("A/D No:", component.number);
    clerk.choose("Value Formula:", component.formula);
    typeAll(clerk, component.entries);
    if (component.name == "Transport")
        clerk.choose("When Formula:", "Days Present");
    // Account 9 is where the ledger shows JHT: 2 % of the base pay of 10,000,000, a credit of
    // 200,000.
    if (component.name == "JHT") {
        clerk.tick("Taxable");
        clerk.tick("GL");
        clerk.type("GL Account:", "9");
    }
    clerk.press("OK");
}

// Run while "This month" is current, so the details belong to period 1. With 20 days in a month,
// the extra day comes to a twentieth of the base pay, 500,000.
void enterProfileAndCopyIt() {
    Clerk clerk{TPYADProfile};
    clerk.press("Insert");
    typeAll(clerk, {{"Profile ID:", "STAFF"},
                    {"Hours in a day:", "8"},
                    {"Hours in a week:", "40"},
                    {"Hours in a month:", "160"},
                    {"Days in a month:", "20"}});
    clerk.press("OK");
    for (const Component& component : components)
        addComponent(clerk, component);

    // Period 2 is next month's, the second that the test adds. After the copy both periods hold
    // the same ten details.
    clerk.press("Copy Profile Detail");
    typeAll(clerk, {{"To Payment Period ID:", "2"}, {"---", "2"}});
    clerk.press("OK");
}

// Hired on 1 January three years ago, she has three completed years on a payday in any month of
// this year, so Loyalty gives 300,000 whenever the test runs.
void hireEmployee() {
    Clerk clerk{TPYEmployee};
    clerk.toolbar(Action::Insert);
    clerk.choose("Security Level:", "Managers");
    clerk.choose("Grade:", "Staff");
    clerk.choose("Rate Type:", "Monthly");
    typeAll(clerk, {{"Employee No.:", "N1"},
                    {"Name:", "Dewi Lestari"},
                    {"Date of Birth:", "17-05-1990"},
                    {"Hire Date:", Date{Date::today().year() - 3, 1, 1}.text()},
                    {"Work Type:", "PERM"},
                    {"GL Group ID:", "STAFF"},
                    {"EMP:Group1_ID", "PRD"},
                    {"Profile ID:", "STAFF"},
                    {"Currency ID:", "IDR"},
                    {"Base Pay:", "10000000"},
                    {"Overtime Rate:", "50000"}});
    for (const std::string pay : {"Base Pay:", "Other Salary:"}) {
        clerk.choose("Payment Method for " + pay, "Cash only");
        clerk.choose("Payment Period Type for " + pay, "Monthly");
    }
    clerk.choose("Tax Method:", "Net Tax");
    clerk.press("OK");
}

// From and To are the same day, so next month's payday falls outside the range and exactly one
// payroll is expected.
void createPayroll() {
    Clerk clerk{TPYProcessCreatePayroll};
    const std::string payday = Date::today().endOfMonth().text();
    typeAll(clerk, {{"From Date:", payday}, {"To Date:", payday}});
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "1 payroll records have been created successfully");
}

void postPeriod() {
    Clerk clerk{TPYPaymentPeriod};
    clerk.press("Post");
    clerk.choose("Batch ID:", "Payroll");
    clerk.press("OK");
}

using NewCompany = WindowTest;

// The order matters: later windows choose from codes that earlier ones made, such as the profile,
// grade and security level of the new employee, and the payroll needs a current period.
TEST_F(NewCompany, GetsToItsFirstPayrollThroughTheWindowsAlone) {
    nameComponents();
    makeSettings();
    enterCodes();
    enterSecurityLevel();
    enterGlAccounts();
    addMonthlyPeriod("This month", Date::today());
    addMonthlyPeriod("Next month", Date::today().plusMonths(1));
    makeCurrent("This month");
    enterProfileAndCopyIt();
    EXPECT_EQ(
        textOf({"select PmtID, count(*), count(distinct ValueFormula) from PY_ADProfileDtl group by 1 order by 1"}),
        "1|10|9\n2|10|9");

    hireEmployee();
    createPayroll();

    Clerk payroll{TPYPayroll};
    payroll.doubleClick("PM001");
    // Four hours at the overtime rate of 50,000 add the 200,000 that no earlier step supplied.
    payroll.type("Overtime Sub Total:", "4");
    // 10,000,000 + 20 x 20,000 + 10 % + 4 x 50,000 + a twentieth + 3 years x 100,000
    EXPECT_EQ(payroll.text("Gross Salary:"), "12,400,000.00");
    // Less 500,000 and 2 % JHT: 11,700,000 x 12 - 54,000,000 = 86,400,000; (3,000,000 + 15 % of 26,400,000) / 12
    EXPECT_EQ(payroll.text("Tax Amount (Net Tax):"), "580,000.00");
    // The gross of 12,400,000 less 200,000 JHT and 580,000 tax.
    EXPECT_EQ(payroll.text("Net Salary:"), "11,620,000.00");
    payroll.press("OK");
    payroll.press("Approve");
    payroll.press("Print");
    EXPECT_THAT(payroll.sheets(), testing::ElementsAre(AllOf(HasSubstr("PT Maju"), HasSubstr("11,620,000"))));

    postPeriod();
    // Debits count as positive, and the five lines sum to zero: 3,100,000 + 9,300,000 - 11,620,000
    // - 580,000 - 200,000. Only the expense account is divided by cost centre.
    EXPECT_EQ(textOf({"select COAID, CCID, sum(Debit - Credit) from GLTRDtl group by 1, 2 order by 1, 2"}),
              "1|ADM|3100000\n1|OPS|9300000\n2||-11620000\n6||-580000\n9||-200000");
}

} // namespace
} // namespace qarmo
