/*
 * Works the employee windows as a user would: a Clerk opens a window, types, presses buttons and
 * reads messages, and SQL then shows what was stored. The tests cover entry, bank lines, cost
 * centre splits, rights and the moving of employees between groups. Several keep two Clerks open
 * at once, or change the database behind an open window, because the windows share numbers and
 * work tables through the database.
 */
#include "employees/employees.h"
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

// Starts each test with a company but no employee. The user is "boss", as AddedBy and ChangedBy
// show, until a test calls signInAs.
class Employees : public WindowTest {
protected:
    Employees() { givenCompany(); }

    /// All that a new employee needs, paid by the month.
    static void fillIn(Clerk& clerk, const std::string& number, const std::string& method) {
        clerk.type("Employee No.:", number);
        clerk.type("Name:", "Dewi Lestari");
        clerk.type("Date of Birth:", "17-05-1990");
        clerk.choose("Security Level:", "All employees");
        clerk.type("Hire Date:", "01-01-2024");
        clerk.choose("Grade:", "Staff");
        clerk.type("Work Type:", "STAFF");
        clerk.type("GL Group ID:", "STAFF");
        clerk.type("Profile ID:", "STD");
        // Chosen before the base pay is typed, because a later change of rate type can move the
        // amount out of Base Pay, as RatesAndTaxTermsFollowTheirRules shows.
        clerk.choose("Rate Type:", "Monthly");
        clerk.type("Currency ID:", "IDR");
        clerk.type("Base Pay:", "6,000,000");
        // `pay` is a std::string so that the + below joins texts; both kinds of pay get the same
        // method.
        for (const std::string pay : {"Base Pay:", "Other Salary:"}) {
            clerk.choose("Payment Method for " + pay, method);
            clerk.choose("Payment Period Type for " + pay, "Monthly");
        }
    }

    static void givenDepartments() {
        // Gives employee group 2 the name Department, which then labels its entries. The splits
        // add up to 100 for FIN (ADM) and PRD (25 ADM, 75 OPS); QC has none, which other tests
        // rely on.
        given(R"(update PY_Setup set Group2Name = 'Department', Group2CCNo = 1;
                 insert into PY_EmpGroup2 values ('FIN', 'Finance', 1), ('PRD', 'Production', 1), ('QC', 'Quality', 1);
                 insert into PY_EmpGroup2Dtl values ('FIN', 1, 'ADM', 100), ('PRD', 1, 'ADM', 25), ('PRD', 1, 'OPS', 75))");
    }
    static std::string splits() { return textOf({"select EmpID, CCID, Pct from PY_EmpCC order by 1, 2"}); }
    static std::string departments() { return textOf({"select EmpID, Group2_ID from PY_Employee order by 1"}); }
};

TEST_F(Employees, ACashEmployeeIsNumberedAndGetsRatesACustomerAndASplit) {
    givenDepartments();
    // A customer already has the first number, and the new employee becomes a customer as well, so
    // the form has to go on to E00002.
    given("insert into ARCustomer values ('E00001', 'Someone else')");
    Clerk clerk{TPYEmployee};
    clerk.toolbar(Action::Insert);
    EXPECT_EQ(clerk.text("Employee ID:"), "E00002");
    // OK on an incomplete form stores nothing and moves to the first entry that needs a value.
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Employee No.:");
    fillIn(clerk, "N1", "Cash only");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Department");
    // An unknown code is not kept; the entry is empty again afterwards.
    clerk.type("Department", "NONE");
    EXPECT_EQ(clerk.text("Department"), "");
    clerk.lookUp("Department");
    clerk.doubleClick("PRD");
    clerk.press("OK");

    EXPECT_EQ(clerk.rows(), Lines{"E00002|N1|Dewi Lestari||0|6,000,000.00"});
    // The form works out the daily rate and the leave amount itself: 6,000,000 / 20 = 300,000. The
    // join also proves that the customer was added under the employee's number.
    EXPECT_EQ(
        textOf(
            {"select DailyRate, Leave_Subst_Amt, AddedBy, CustName from PY_Employee join ARCustomer on CustID = EmpID"}),
        "300000|300000|boss|Dewi Lestari");
    // The split is copied from the lines of the department PRD.
    EXPECT_EQ(splits(), "E00002|ADM|25\nE00002|OPS|75");
    EXPECT_EQ(getConfig("PY_EmpIDNextNo"), "3");
}

TEST_F(Employees, BankPayNeedsLinesThatTakeWhatIsLeft) {
    Clerk clerk{FTPYEmployee, Request::Insert};
    fillIn(clerk, "N1", "Bank Transfer Only");
    // Leaves one pay by bank and the other in cash, so that the employee needs a line of each
    // kind.
    clerk.choose("Payment Method for Other Salary:", "Cash only");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "list");

    clerk.press("ADD");
    // The first line is proposed as cash; once it exists the second can only be a bank line, and
    // the choice is locked.
    EXPECT_EQ(clerk.text("EBK:CashBank_"), "Cash");
    clerk.press("OK");
    clerk.press("ADD");
    EXPECT_FALSE(clerk.canUse("EBK:CashBank_"));
    clerk.type("Bank ID:", "UNLISTED");
    // A fixed line needs an amount of its own, so OK is refused until one is typed.
    clerk.tick("Fixed");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Amount must be greater than 0");
    clerk.type("Amount:", "1000000");
    clerk.press("OK");
    // The first OK stored the bank line; this one belongs to the employee form. It is refused
    // because the only bank line is fixed, and nothing would take the rest of the pay.
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Must have one or more NoFixed Bank!");

    clerk.press("Edit");
    clerk.tick("Fixed", false);
    clerk.press("OK");
    clerk.choose("Payment Method for Other Salary:", "Bank Transfer Only");
    clerk.press("OK");
    EXPECT_EQ(clerk.response(), Response::Completed);
    EXPECT_EQ(textOf({"select BankNo, BankID, Amount, Pmt_MtdOS from PY_EmpBank join PY_Employee using (EmpID)"}),
              "2|UNLISTED|0|2");
}

TEST_F(Employees, ABankThatIsPickedForAnUnknownOneBringsItsName) {
    // Makes the form check bank codes against CABanks; without this setting the test above could
    // store UNLISTED.
    setConfig("PY_RefCABanks", "1");
    given("insert into CABanks (BankID, Description) values ('BPD', 'Bank Daerah')");
    givenEmployee("E1", 1, "Pmt_Mtd = 2, Pmt_MtdOS = 2");
    Clerk clerk{TPYEmployee};
    clerk.press("Employee Bank");
    // An employee who is paid by bank cannot be left without a bank line.
    clerk.press("Exit");
    EXPECT_THAT(clerk.answer(), HasSubstr("needs at least one bank line"));
    clerk.press("Insert");
    // An unknown code opens the list of banks, where the double click then picks one.
    clerk.type("Bank ID:", "NONE");
    clerk.doubleClick("BPD");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select BankID, BankName from PY_EmpBank"}), "BPD|Bank Daerah");
}

TEST_F(Employees, ASplitWithNoOpenCostCentreCanBeLeft) {
    givenDepartments();
    givenEmployee("E1", 1, "Group2_ID = 'QC'");
    // Opens the split of E1 for group 2 directly. QC brings no lines, so the total is not 100.
    Clerk clerk{[] { TPYEmpCC("E1", 2); }};
    clerk.press("Exit");
    EXPECT_THAT(clerk.answer(), HasSubstr("must be 100 %"));
    // With every cost centre closed there is none to pick for a line, so insisting on 100 % would
    // lock the user in; the window lets go instead.
    given("update GLCOSTCENTER set Closed = 1");
    clerk.press("Exit");
    EXPECT_TRUE(clerk.finished());
}

TEST_F(Employees, CancelOrAnErrorAfterTheEarlyInsertLeavesNoRow) {
    // The round with the error has to come last, since it renames a table and does not restore it.
    for (const bool byError : {false, true}) {
        Clerk clerk{FTPYEmployee, Request::Insert};
        fillIn(clerk, "N1", "Bank Transfer Only");
        // Adding a bank line stores the new employee before OK is pressed on the form, so leaving
        // has to take that row back.
        clerk.press("ADD");
        clerk.press("OK");
        // Runs the payroll while the form is still open, so the undo is tried after other work may
        // have used the half-entered employee.
        createPayroll(1);
        if (byError) {
            // Makes the next look at the tax groups fail in the database, which closes the form by
            // an error and not by the user.
            given("alter table PY_TaxGroup rename to gone");
            clerk.type("Tax Group ID:", "1");
            EXPECT_THAT(clerk.answer(), StartsWith("Error - FTPYEmployee "));
        } else {
            clerk.press("Cancel");
            clerk.answer("Yes");
        }
        EXPECT_EQ(clerk.response(), Response::Cancelled);
        // The union is empty only if both the customer and the bank line are gone.
        EXPECT_EQ(textOf({"select CustID from ARCustomer union select EmpID from PY_EmpBank"}), "");
        // The number is given back as well, so the next round can use it again.
        EXPECT_EQ(getConfig("PY_EmpIDNextNo"), "1");
    }
}

TEST_F(Employees, TwoClerksNeverShareANumberNorHarmAnotherEmployee) {
    Clerk first{FTPYEmployee, Request::Insert};
    // The first form already holds E00001, though nothing is stored yet, so the second gets the
    // next number.
    Clerk second{FTPYEmployee, Request::Insert};
    EXPECT_EQ(second.text("Employee ID:"), "E00002");
    // Somebody else stores E00001 behind the first form's back.
    givenEmployee("E00001", 1);
    fillIn(first, "N1", "Bank Transfer Only");
    // Opening this tab stores the employee early, as adding a bank line does, and so meets the
    // number already in use.
    first.openTab("Cash & Bank");
    EXPECT_THAT(first.answer(), HasSubstr("already exists"));
    EXPECT_EQ(first.focus(), "Employee No.:");
    // Cancel may undo only a row that this form stored itself; the E00001 in the table belongs to
    // somebody else and has to survive.
    first.press("Cancel");
    first.answer("Yes");
    fillIn(second, "N2", "Cash only");
    second.press("OK");
    EXPECT_EQ(textOf({"select EmpID, EmpName from PY_Employee order by 1"}),
              "E00001|Employee E00001\nE00002|Dewi Lestari");
    // The first form's Cancel must not set the counter back to 1, because E00002 has been given
    // out since.
    EXPECT_EQ(getConfig("PY_EmpIDNextNo"), "3");
}

TEST_F(Employees, TheFormNeedsItsSettings) {
    for (const auto& [key, refusal] : {std::pair{"PY_EmpIDPrefix", "Missing EmployeeID Prefix"},
                                       {"PY_LoanItem", "Check Set Default Employee and complete it!"}}) {
        setConfig(key, "");
        Clerk clerk{FTPYEmployee, Request::Insert};
        // The form refuses as soon as it opens and ends as Cancelled, with nothing typed.
        EXPECT_EQ(clerk.answer(), refusal);
        EXPECT_EQ(clerk.response(), Response::Cancelled);
    }
}

TEST_F(Employees, RatesAndTaxTermsFollowTheirRules) {
    givenEmployee("E1", 5'000'000);
    givenEmployee("E2", 1);
    Clerk clerk{TPYEmployee};
    clerk.toolbar(Action::Change);
    clerk.type("Employee No.:", "E2");
    EXPECT_EQ(clerk.answer(), "Employee No must be unique");
    clerk.type("Employee No.:", "E1");
    // Three texts are joined below: the 5,000,000.00 has moved to the hourly rate, and the daily
    // rate and the previous base are 0.00.
    clerk.choose("Rate Type:", "Hourly");
    EXPECT_EQ(clerk.text("Hourly Rate:") + clerk.text("Daily Rate:") + clerk.text("Previous Base:"),
              "5,000,000.000.000.00");
    // Piecework has no base pay, so the amount is set to 0 and kept as the previous base.
    clerk.choose("Rate Type:", "By the Piece");
    EXPECT_EQ(clerk.text("Base Pay:") + '/' + clerk.text("Previous Base:"), "0.00/5,000,000.00");

    // 99 is no tax group, so a list opens and the double click picks from it. Group 8 brings a
    // warning, while group 9 ticks Expatriate and reveals the special rate.
    clerk.type("Tax Group ID:", "99");
    clerk.doubleClick("8");
    EXPECT_THAT(clerk.answer(), StartsWith("This Tax Group for Specialist Employee"));
    clerk.type("Tax Group ID:", "99");
    clerk.doubleClick("9");
    EXPECT_EQ(clerk.text("Expatriate"), "1");
    EXPECT_TRUE(clerk.sees("Special Tax Rate:"));
    clerk.choose("Tax Method:", "Gross Up Tax");
    EXPECT_EQ(clerk.text("Tax Benefit for Base Pay") + clerk.text("Tax Group ID:"), "10");

    // A resignation needs its date, so OK moves there and does not save.
    clerk.choose("Termination Status:", "Resigned");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Termination Date:");
}

TEST_F(Employees, RefuseNegativePayAndAYearThatWouldBeStoredOtherwiseAndKeepWhatWasTyped) {
    givenEmployee("E1", 5'000'000);
    Clerk clerk{TPYEmployee};
    clerk.toolbar(Action::Change);
    const std::pair<const char*, const char*> refused[] = {
        {"Base Pay:", "-4,000,000"},       {"Daily Rate:", "-1"},    {"Overtime Rate:", "-60,000"},
        {"Fixed Losttime Rate:", "-1"},    {"Annual Leave:", "-12"}, {"Monthly Leave Accrual:", "-1"},
        {"Subs Leave  Amount (-):", "-1"},
    };
    for (const auto& [entry, typed] : refused) {
        // Each entry gets its old text back after the refusal, so the next one is tested on a form
        // without an error.
        const std::string before = clerk.text(entry);
        clerk.type(entry, typed);
        const std::string name{entry};
        // The message names the entry without the colon that ends its label.
        EXPECT_EQ(clerk.answer(), name.substr(0, name.size() - 1) + " cannot be negative.");
        // The refused text stays in the entry and the cursor with it, so the user can correct the
        // text in place.
        EXPECT_EQ(clerk.focus() + clerk.text(entry), entry + std::string{typed});
        clerk.type(entry, before);
    }
    clerk.type("Date of Birth:", "01-01-0001");
    EXPECT_EQ(clerk.answer(),
              "Date of Birth: \"01-01-0001\" lies before 1801, the earliest year that a date can hold.");
    EXPECT_EQ(clerk.text("Date of Birth:"), "01-01-0001");
    // A year of two digits is accepted and read as 2001, unlike the year 0001 above.
    clerk.type("Date of Birth:", "01-01-01");
    clerk.press("OK");
    // One flag covers the remaining amounts: the least of them is not below 0 only if none of them
    // is.
    EXPECT_EQ(textOf({"select BasePay, DOB, least(DailyRate, OvertimeRate, FixLostTimeRate, Annual_Leave, "
                      "Monthly_Leave_Acc, Leave_Red_Amt) >= 0 from PY_Employee"}),
              "5000000|2001-01-01|t");
}

TEST_F(Employees, ANewGroupCodeAloneSurvivesCancel) {
    givenDepartments();
    givenEmployee("E1", 5'000'000, "Group2_ID = 'FIN'");
    Clerk clerk{TPYEmployee};
    clerk.toolbar(Action::Change);
    // Typed but not saved; the test follows what becomes of it on the way through the other
    // window.
    clerk.type("Name:", "Half typed");
    clerk.type("Department", "PRD");
    // The cost centre window edits stored lines, so the new department and its split are stored at
    // this point, ahead of the rest of the form.
    clerk.press("Cost Center");
    EXPECT_EQ(clerk.rows(), (Lines{"ADM|Administration|25.00", "OPS|Operations|75.00"}));
    // Deletes the first line, ADM with 25, so OPS is left with 75 and Exit is refused until it is
    // raised to 100.
    clerk.press("Delete");
    clerk.answer("Yes");
    clerk.press("Exit");
    EXPECT_EQ(clerk.answer(), "Percentase Cost Center Detail must be 100 %");
    clerk.press("Change");
    clerk.type("Percentage:", "100");
    clerk.press("OK");
    clerk.press("Exit");
    EXPECT_EQ(clerk.text("Name:"), "Half typed");
    // Drops the name but not the department: the split edited in the other window belongs to PRD
    // and would not fit FIN.
    clerk.press("Cancel");
    clerk.answer("Yes");
    EXPECT_EQ(textOf({"select EmpName, Group2_ID, ChangedBy from PY_Employee"}), "Employee E1|PRD|boss");
    EXPECT_EQ(splits(), "E1|OPS|100");
}

TEST_F(Employees, TheSecurityLevelAndBasePayRightHideWhatTheyGuard) {
    givenEmployee("E1", 5'000'000);
    // Has the windows but not the security level, so the employee and the history stay out of
    // sight even though a payroll exists.
    signInAs("stranger");
    grant("TPYEmployee");
    grant("TPYEmployeeHistory");
    createPayroll(1);
    Clerk stranger{TPYEmployee};
    stranger.press("Payroll History");
    EXPECT_EQ(stranger.rows(), Lines{});

    signInAs("CLERK");
    grant("TPYEmployee", {"Change"});
    grant("FTPYEmployee");
    grant("TPYEmployeeHistory");
    Clerk clerk{TPYEmployee};
    // CLERK may see the employee but not the pay: the row ends before the base pay, which the
    // first test shows as a further column.
    EXPECT_EQ(clerk.rows(), Lines{"E1|E1|Employee E1||0"});
    clerk.press("Payroll History");
    EXPECT_EQ(clerk.rows(), Lines{"|1|January 2026|20|0|20|0.00|0.00"});
    // The history offers no deletion, whatever rights the employee list has.
    EXPECT_FALSE(clerk.offers(Action::Delete));
    clerk.press("Exit");
    clerk.toolbar(Action::Change);
    for (const char* pay : {"Base Pay:", "Previous Base:", "Daily Rate:", "Hourly Rate:"})
        EXPECT_FALSE(clerk.sees(pay));
}

TEST_F(Employees, WithoutTheBasePayRightTheFormDrawsNoAmountOfPayOnAnyTab) {
    // The amounts are all different, so each one found among the drawn texts belongs to a single
    // entry.
    givenEmployee("E1", 5'190'000,
                  "PrevBase = 4810000, DailyRate = 259500, HourlyRate = 30001, LostTimeRate = 30002, "
                  "OvertimeRate = 30003, FixLostTimeRate = 240004, FixOvertimeRate = 240005, "
                  "Leave_Subst_Amt = 259506, Leave_Red_Amt = 100007, Pmt_Mtd = 2");
    givenPaymentLine("E1", "Fixed_ = 1, Amount = 1000008");
    // The bank line's amount is a column of the Cash & Bank tab, and has no entry.
    const std::vector<std::pair<std::string, std::string>> pay{
        {"Base Pay:", "5,190,000.00"},
        {"Previous Base:", "4,810,000.00"},
        {"Daily Rate:", "259,500.00"},
        {"Hourly Rate:", "30,001.00"},
        {"Losttime Rate:", "30,002.00"},
        {"Overtime Rate:", "30,003.00"},
        {"Fixed Losttime Rate:", "240,004.00"},
        {"Fixed Overtime Rate:", "240,005.00"},
        {"Subs Leave  Amount (+):", "259,506.00"},
        {"Subs Leave  Amount (-):", "100,007.00"},
        {"", "1,000,008.00"},
    };
    signInAs("CLERK");
    grant("TPYEmployee", {"Change"});
    grant("FTPYEmployee");
    // The round without the right comes first, because the loop only adds rights and never takes
    // one away.
    for (const bool hasTheRight : {false, true}) {
        SCOPED_TRACE(hasTheRight ? "with the right" : "without it");
        if (hasTheRight)
            grant("FTPYEmployee", {"Base Pay"});
        Clerk clerk{TPYEmployee};
        clerk.toolbar(Action::Change);
        // Searches what is actually drawn, which also catches an amount shown in a column or under
        // another label, where asking for an entry would miss it.
        const std::string drawn = drawnTexts(clerk.window());
        for (const auto& [entry, amount] : pay) {
            EXPECT_EQ(drawn.find(amount) != std::string::npos, hasTheRight) << amount;
            // The bank line's amount has no entry to ask for, so only the drawn text counts.
            if (!entry.empty()) {
                EXPECT_EQ(clerk.sees(entry), hasTheRight) << entry;
            }
        }
        // What is not pay stays in sight.
        EXPECT_EQ(clerk.text("Annual Leave:") + '/' + clerk.text("Rate Type:"), "0/Monthly");
        clerk.press("Cancel");
    }
}

TEST_F(Employees, TheBankListAndItsFormShowAFixedAmountWithTheBasePayRightOfTheEmployeeForm) {
    givenEmployee("E1", 5'000'000, "Pmt_Mtd = 2");
    givenPaymentLine("E1", "Fixed_ = 1, Amount = 1000000");
    signInAs("CLERK");
    // Base Pay on the employee list alone does not reveal the amount; the right that counts is
    // that of FTPYEmployee, granted in the second round.
    grant("TPYEmployee", {"Change", "Base Pay"});
    grant("FTPYEmployee");
    grant("TPYEmpBank", {"Change"});
    for (const bool hasTheRight : {false, true}) {
        SCOPED_TRACE(hasTheRight ? "with the right" : "without it");
        if (hasTheRight)
            grant("FTPYEmployee", {"Base Pay"});
        Clerk clerk{TPYEmployee};
        clerk.press("Employee Bank");
        // The list and the form behind it have to agree, since either would give the amount away.
        // The Fixed tick is no amount and stays visible.
        EXPECT_EQ(drawnTexts(clerk.window()).find("1,000,000.00") != std::string::npos, hasTheRight);
        clerk.doubleClick("BANK");
        EXPECT_EQ(clerk.sees("Amount:"), hasTheRight);
        EXPECT_TRUE(clerk.sees("Fixed"));
        clerk.press("Cancel");
    }
}

TEST_F(Employees, TheCashAndBankTabEditsLinesWithTheRightsOfTheBankListAlone) {
    givenEmployee("E1", 5'000'000, "Pmt_Mtd = 2, Pmt_MtdOS = 2");
    givenPaymentLine("E1");
    // Reads the stored lines, so a change that only showed on the screen would not pass.
    const auto lines = [] { return textOf({"select BankNo, BankAccountNo from PY_EmpBank order by 1"}); };
    signInAs("CLERK");
    grant("TPYEmployee", {"Change"});
    grant("FTPYEmployee");
    const auto openTheTab = [](Clerk& clerk) {
        clerk.toolbar(Action::Change);
        clerk.openTab("Cash & Bank");
    };
    // Each right of the bank list alone, and none.
    const std::vector<std::pair<std::string_view, std::string_view>> buttonOfRight{
        {"", ""}, {"Insert", "ADD"}, {"Change", "Edit"}, {"Delete", "Delete"}};
    for (const auto& [right, button] : buttonOfRight) {
        SCOPED_TRACE(right);
        // Earlier rounds would otherwise leave their rights behind, and no right would be tested
        // alone.
        given("delete from SEC_Grant where LoginID = 'CLERK' and AccessKey = 'TPYEmpBank'");
        // With an empty list of rights CLERK may open the bank list but change nothing in it.
        grant("TPYEmpBank", right.empty() ? std::vector<std::string_view>{} : std::vector{right});
        Clerk clerk{TPYEmployee};
        openTheTab(clerk);
        EXPECT_EQ(clerk.rows("Account No"), Lines{"1|||BANK||||||||1001"});
        for (const std::string_view each : {"ADD", "Edit", "Delete"})
            EXPECT_EQ(clerk.canUse(each), each == button) << each;
        // The gestures are tried only in the round that grants no right, where each of them has to
        // be refused.
        if (!right.empty())
            continue;
        // Nor do a double click and the keys reach a line: each names what the bank list lacks.
        for (const auto& [gesture, lacking] : std::vector<std::pair<std::function<void()>, std::string>>{
                 {[&] { clerk.doubleClick("BANK", "Account No"); }, "Change"},
                 {[&] { clerk.key(Keystroke::Insert); }, "Insert"},
                 {[&] { clerk.key(Keystroke::Delete); }, "Delete"}}) {
            gesture();
            EXPECT_EQ(clerk.answer(), "You have no access to the window Employee Bank (TPYEmpBank).|A supervisor can "
                                      "grant you its right " +
                                          lacking + " in Users and Rights.");
        }
        // The refusals leave the employee form open for changes, and its OK saves without touching
        // the bank line.
        EXPECT_THAT(clerk.title(), StartsWith("Record Will Be Changed"));
        clerk.press("OK");
        EXPECT_EQ(lines(), "1|1001");
    }

    grant("TPYEmpBank", {"Change"});
    Clerk clerk{TPYEmployee};
    openTheTab(clerk);
    clerk.doubleClick("BANK", "Account No");
    clerk.type("Bank Account No:", "2002");
    // The first OK closes the bank line, the second saves the employee.
    clerk.press("OK");
    clerk.press("OK");
    EXPECT_EQ(lines(), "1|2002");
}

TEST_F(Employees, PayrollHistoryOpensAPayrollAsThePayrollListWould) {
    givenEmployee("E1", 5'000'000);
    createPayroll(1);
    Glo.CurrentPmt = 1;
    signInAs("CLERK");
    for (const char* window : {"TPYEmployee", "TPYEmployeeHistory", "FPYPayroll"})
        grant(window);
    // Runs once without a right, where both windows refuse and keep their own titles, and once
    // with Change, where both open the same payroll.
    for (const auto& [rights, opened] : std::vector<std::pair<std::vector<std::string_view>, std::string>>{
             {{}, "Employee History"}, {{"Change"}, "E1 (Employee E1) - January 2026 (1)"}}) {
        SCOPED_TRACE(opened);
        grant("TPYPayroll", rights);
        Clerk list{TPYPayroll};
        Clerk history{TPYEmployee};
        history.press("Payroll History");
        // The history offers View exactly when the payroll list does, so it opens no way round the
        // list's rights.
        EXPECT_EQ(history.offers(Action::View), list.offers(Action::View));
        list.doubleClick("E1");
        history.doubleClick("January 2026");
        if (rights.empty()) {
            // Both say what the payroll list lacks.
            const std::string refusal =
                " (TPYPayroll).|A supervisor can grant you its right Change in Users and Rights.";
            EXPECT_THAT(list.answer(), HasSubstr(refusal));
            EXPECT_THAT(history.answer(), HasSubstr(refusal));
        }
        EXPECT_EQ(list.title(), rights.empty() ? "Payroll" : opened);
        EXPECT_EQ(history.title(), opened);
        if (rights.empty())
            continue;
        // A payroll opened from the history can be edited and saved, not merely looked at.
        history.type("Days Present:", "10");
        history.press("OK");
        EXPECT_EQ(payrollOf("E1", 1, "Days_Present"), "10");
    }
}

TEST_F(Employees, OnlyAnUnusedEmployeeIsDeleted) {
    givenEmployee("E1", 1);
    // Comes before E2 is added, so only E1 has a payroll and cannot be deleted.
    createPayroll(1);
    givenEmployee("E2", 1, "Pmt_MtdOS = 2");
    givenPaymentLine("E2");
    Clerk clerk{TPYEmployee};
    clerk.key(Keystroke::Delete);
    EXPECT_EQ(clerk.answer(), "Payroll still use employee E1");
    // E1 is not paid by bank, so the button is off; E2's other salary is, which turns it on.
    EXPECT_FALSE(clerk.canUse("Employee Bank"));
    clerk.selectRow("E2");
    clerk.press("Employee Bank");
    EXPECT_EQ(clerk.rows().size(), 1U);
    clerk.press("Exit");
    clerk.toolbar(Action::Delete);
    clerk.answer("Yes");
    // The union would still show E2 if its bank line had outlived it.
    EXPECT_EQ(textOf({"select EmpID from PY_Employee union select EmpID from PY_EmpBank"}), "E1");
}

TEST_F(Employees, DetailLinesAreCreatedOnceAndReachThePayroll) {
    givenEmployee("E1", 4'000'000);
    givenComponent("A", 1, "Default_Value = 100000, LimitDefault = 7");
    givenComponent("A", 2, "ValueFormula = 99, LimitDefault = 500000");
    // Opens the process in a window of its own on each call and returns its message; it is run
    // three times below.
    const auto createDetails = [] {
        Clerk clerk{TPYProcessCreateEmpDtl};
        clerk.type("From Date:", "01-01-2026");
        clerk.type("To Date:", "28-02-2026");
        clerk.press("OK");
        return clerk.answer();
    };
    // One employee, two components and two months make 4 lines.
    EXPECT_EQ(createDetails(), "4 records of employee profile detail have been created successfully");

    Clerk clerk{TPYEmployee};
    clerk.choose("Payment Period ID :", "1");
    clerk.doubleClick("Addition 1", "Value");
    clerk.type("A/D Value:", "250000");
    clerk.press("OK");
    // A second run must neither double the lines nor put the default of 100,000 back over the
    // 250,000 typed in.
    createDetails();
    // The lines were made by another window, so this one has to read them again.
    clerk.send({.kind = Input::Kind::Refresh});
    // The last two columns are value and limit: A 2 starts with its limit of 500,000, while the 7
    // given for A 1 does not appear.
    EXPECT_EQ(clerk.rows("Value"), (Lines{"A|1|Addition 1|250,000.00|0.00", "A|2|Addition 2|0.00|500,000.00"}));

    createPayroll(1);
    // 4,000,000 base pay + the typed 250,000, not the default of 100,000.
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "4250000");
    approvePayroll(1);
    EXPECT_THAT(createDetails(), StartsWith("Some payroll of this payment period had been approved"));
    // Once the payroll is approved its detail line still opens, but the value is locked.
    clerk.doubleClick("Addition 1", "Value");
    EXPECT_FALSE(clerk.canUse("A/D Value:"));
}

// Puts E1 and E2 in FIN and E3 in QC, so that a move out of FIN has somebody to leave alone.
class Rolling : public Employees {
protected:
    Rolling() {
        givenDepartments();
        for (const char* id : {"E1", "E2"})
            givenEmployee(id, 1, "Group2_ID = 'FIN'");
        givenEmployee("E3", 1, "Group2_ID = 'QC'");
    }

    static void roll(Clerk& clerk, const std::string& from, const std::string& to) {
        // The group is chosen first, because the labels of the next two entries carry its name.
        clerk.choose("Employee Group:", "Department");
        clerk.type("Old Department:", from);
        clerk.type("New Department:", to);
        clerk.press("OK");
    }
};

TEST_F(Rolling, MovesEveryoneOfACodeWithTheirSplits) {
    Clerk clerk{TPYProcessRollingMassCC};
    clerk.choose("Employee Group:", "Department");
    clerk.type("Old Department:", "FIN");
    clerk.type("New Department:", "NONE");
    // Leaves the list that the unknown code opened, with NONE still in the entry, so that OK runs
    // into the check of the process itself.
    clerk.press("Exit");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Error on TPYProcessRollingMassCC - Employee group 2 has no code \"NONE\"");
    roll(clerk, "FIN", "PRD");
    EXPECT_EQ(departments(), "E1|PRD\nE2|PRD\nE3|QC");
    // Both employees take over PRD's split; E3, whose code is not being moved, still has none.
    EXPECT_EQ(splits(), "E1|ADM|25\nE1|OPS|75\nE2|ADM|25\nE2|OPS|75");
}

// Both sheets keep their rows in the same work tables, told apart by SessionID, so each may list,
// mark and clear only its own.
TEST_F(Rolling, TwoSheetsMoveOnlyTheirOwnMarkedEmployees) {
    Clerk clerk{TPYProcessRollingSheetCC};
    Clerk other{TPYProcessRollingSheetCC};
    roll(clerk, "FIN", "PRD");
    roll(other, "QC", "FIN");
    // A double click marks an employee; the 1 before E2 below is such a mark, and E1 without one
    // stays where he is.
    other.doubleClick("E3");
    clerk.doubleClick("E2");
    EXPECT_EQ(clerk.rows(), (Lines{"|E1|Employee E1|FIN", "1|E2|Employee E2|FIN"}));
    clerk.press("Confirm");
    // A code that belongs to the other session must not be accepted in this sheet: typing it opens
    // the list, from which QC is picked.
    given("insert into PY_NewEmpGroup values (2, 'THEIRS')");
    clerk.toolbar(Action::Change);
    clerk.typeCell("THEIRS");
    clerk.doubleClick("QC");
    clerk.press("Process");
    // The other sheet is left without Process, so its marked E3 does not move.
    other.press("Exit");
    EXPECT_EQ(departments(), "E1|FIN\nE2|QC\nE3|QC");
    // Both ways out, Process and Exit, have to clear the session's rows from the work tables.
    EXPECT_EQ(textOf({"select SessionID from PY_Emp2Rolling union select SessionID from PY_NewEmpGroup"}), "");
}

TEST_F(Rolling, ASheetListsAndMovesOnlyTheEmployeesWhomTheUserMaySee) {
    givenHiddenEmployee("E4", 1, "Group2_ID = 'FIN'");
    // An employee without site and entity is hidden from nobody here, so E5 is listed while E4 is
    // not.
    givenEmployee("E5", 1, "Group2_ID = 'FIN', SiteID = null, EntityID = null");
    signInAs("CLERK");
    grant("TPYProcessRollingSheetCC");
    Clerk clerk{TPYProcessRollingSheetCC};
    roll(clerk, "FIN", "PRD");
    EXPECT_EQ(clerk.rows(), (Lines{"|E1|Employee E1|FIN", "|E2|Employee E2|FIN", "|E5|Employee E5|FIN"}));
    // Marks the rows directly in the table, across everything the sheet collected. If E4 were
    // among them unseen, he would now be moved along with the others.
    given("update PY_Emp2Rolling set Process_ = 1 where EmpID <> '-'");
    clerk.press("Confirm");
    clerk.press("Process");
    EXPECT_EQ(departments(), "E1|PRD\nE2|PRD\nE3|QC\nE4|FIN\nE5|PRD");
}

} // namespace
} // namespace qarmo
