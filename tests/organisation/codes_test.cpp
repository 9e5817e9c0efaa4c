/*
 * Plays a user through the windows that maintain payment points, entities, account groups,
 * grouping codes and security levels, then compares the stored rows with what was typed. A Clerk
 * opens a window and acts on whichever form is in front, so the order of its calls is the order of
 * the user's steps. The fixtures insert their rows in their constructors, before a Clerk opens
 * anything. Results are read back with textOf, which joins columns with "|" and rows with a
 * newline.
 */
#include "organisation/organisation.h"
#include "support/window_test.h"
#include "tables/organisation/PY_GLGroup.h"

namespace qarmo {
namespace {

using PaymentPoints = WindowTest;

// Without the setting the bank is free text, so the unknown code OWN is stored with the typed
// name. With it, the code has to come from the bank table, and the name follows the code.
TEST_F(PaymentPoints, TakeTheBankFromCashAndBankOnlyWhenTheSettingsSaySo) {
    Clerk clerk{TPYPaymentPoint};
    clerk.key(Keystroke::Insert);
    clerk.type("Payment Point ID:", "P1");
    clerk.type("Bank Name:", "Village bank");
    clerk.type("Bank ID:", "OWN");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select BankID, BankName from PY_PaymentPoint"}), "OWN|Village bank");

    // The list stays open across this change, so the form opened from it next must already follow
    // the new value.
    setConfig("PY_RefCABanks", 1);
    clerk.doubleClick("P1");
    // An unknown code brings up the list of banks. Leaving that without a choice clears the old
    // name, so "Village bank" cannot stay behind beside a code it does not belong to.
    clerk.type("Bank ID:", "NONE");
    clerk.press("Exit");
    EXPECT_EQ(clerk.focus(), "Bank ID:");
    EXPECT_EQ(clerk.text("Bank Name:"), "");
    clerk.lookUp("Bank ID:");
    clerk.press("Select");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select BankID, BankName from PY_PaymentPoint"}), "BANK|Company bank");
}

TEST_F(PaymentPoints, TakeTheNameOfABankPickedForAnUnknownCode) {
    setConfig("PY_RefCABanks", 1);
    Clerk clerk{TPYPaymentPoint};
    clerk.key(Keystroke::Insert);
    clerk.type("Payment Point ID:", "P1");
    clerk.type("Bank ID:", "NONE");
    clerk.doubleClick("BANK");
    EXPECT_EQ(clerk.text("Bank ID:") + "|" + clerk.text("Bank Name:"), "BANK|Company bank");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select BankID, BankName from PY_PaymentPoint"}), "BANK|Company bank");
}

using Entities = WindowTest;

// SystemErrorAcc is not touched in the form; reading it back as 10 shows that saving the tax ID
// leaves a column of another module alone. The leading zero of 01.234 shows that the ID is kept as
// text.
TEST_F(Entities, KeepTheColumnsOfOtherModules) {
    Clerk clerk{TPYKVEntity};
    clerk.doubleClick("MAIN");
    EXPECT_EQ(clerk.title(), "Entity");
    clerk.type("Tax ID:", "01.234");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select TaxID, SystemErrorAcc from KVEntity"}), "01.234|10");
}

class GlGroups : public WindowTest {
protected:
    GlGroups() {
        // Under the main entity each account is unfit for one reason: 21 is open but belongs to
        // SUB, while 22 belongs to MAIN but is blocked.
        given("insert into KVEntity (EntityID, Description) values ('SUB', 'Subsidiary');"
              "insert into GLCOA values (21, '6100', 'SUB', 'Wages', 0), (22, '6101', 'MAIN', 'Old wages', 1)");
    }

    // Needs the list of groups in front. It saves the group STAFF, then leaves the form for its
    // accounts open and unsaved with the main entity chosen, so the caller fills in accounts and
    // presses OK.
    static void openNewAccounts(Clerk& clerk) {
        clerk.toolbar(Action::Insert);
        clerk.type("ID:", "STAFF");
        clerk.press("OK");
        clerk.press("Account Details");
        clerk.key(Keystroke::Insert);
        clerk.choose("Entity:", "Main entity");
    }
};

TEST_F(GlGroups, TakeOnlyUnblockedAccountsOfTheEntity) {
    Clerk clerk{TPYGLGroup};
    clerk.press("Account Details");
    EXPECT_EQ(clerk.title(), "G/L Integration Group");
    openNewAccounts(clerk);
    // The three refusals are another entity's account, a blocked one and one that does not exist.
    // Each puts the field back to 0 and keeps the focus there.
    for (const auto& [prompt, number] :
         {std::pair{"Salary Expense Acc:", "21"}, {"Salary Expense Acc:", "22"}, {"Income Tax Payable:", "999"}}) {
        clerk.type(prompt, number);
        EXPECT_EQ(clerk.text(prompt), "0") << number;
        EXPECT_EQ(clerk.focus(), prompt);
    }
    clerk.type("Salary Expense Acc:", "1");
    EXPECT_THAT(clerk.besideText("Salary Expense Acc:"), HasSubstr("Salary expense"));
    // An accepted salary expense account locks the entity, so the two cannot drift apart. An
    // interest loan account does not lock it, which CheckEveryAccountAgainOnOk relies on.
    EXPECT_FALSE(clerk.canUse("Entity:"));
    clerk.lookUp("Salary Payable Acc:");
    clerk.doubleClick("2100");
    clerk.press("OK");
    // The 2 is the number of the account picked by its code 2100; accounts left alone are stored
    // as 0.
    EXPECT_EQ(clerk.rows(), Lines{"STAFF|MAIN|1|2|0|0|0|0|0"});
}

TEST_F(GlGroups, CheckEveryAccountAgainOnOk) {
    Clerk clerk{TPYGLGroup};
    openNewAccounts(clerk);
    // Typed while the main entity is still chosen, so the switch to Subsidiary leaves a value that
    // the check on OK has to catch.
    clerk.type("Interest Loan Acc:", "7");
    clerk.choose("Entity:", "Subsidiary");
    clerk.type("Salary Expense Acc:", "999");
    clerk.press("Exit");
    // Each OK stops at one account, and the second moves on to the next culprit. The count of 0
    // below shows that neither press stored a row.
    for (const char* culprit : {"Salary Expense Acc:", "Interest Loan Acc:"}) {
        clerk.press("OK");
        EXPECT_EQ(clerk.focus(), culprit);
    }
    EXPECT_EQ(textOf({"select count(*) from PY_GLGroupDtl"}), "0");
}

TEST_F(GlGroups, FindAnAccountCodeWithinTheEntity) {
    given("insert into PY_GLGroup values ('STAFF')");
    // The group is fetched into GLG before the form opens, because the form takes its ID from
    // there: STAFF is stored although nobody types it.
    Clerk clerk{[] {
                    GLG.fetch("STAFF");
                    FPYGLGroupDtl2();
                },
                Request::Insert};
    clerk.choose("Entity:", "Subsidiary");
    // This form takes account codes and stores account numbers: 6100 becomes 21. Code 2100 exists
    // for the main entity but not for Subsidiary, so OK refuses it, while an empty account is
    // accepted.
    clerk.type("Salary Expense Acc:", "6100");
    clerk.type("Salary Payable Acc:", "2100");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Salary Payable Acc:");
    clerk.type("Salary Payable Acc:", "");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select ID, EntityID, SalaryExpAcc, SalaryPayableAcc from PY_GLGroupDtl"}), "STAFF|SUB|21|");
}

class GroupingCodes : public WindowTest {
protected:
    // Dimension 3 is tied to cost centre set 70000, with East and West open and Shut closed. The
    // code OLD exists in dimensions 1 and 3, ready for the tests on repeated codes.
    GroupingCodes() {
        given(
            "insert into GLCOSTCENTERNAMES values (70000, 'Plants');"
            "insert into GLCOSTCENTER values (70000, 'E', 'East', 0), (70000, 'W', 'West', 0), (70000, 'X', 'Shut', 1);"
            "update PY_Setup set Group3Name = 'Plant', Group3CCNo = 70000;"
            "insert into PY_EmpGroup3 values ('OLD', 'Kept', 70000);"
            "insert into PY_EmpGroup3Dtl values ('OLD', 70000, 'E', 100);"
            "insert into PY_EmpGroup1 values ('OLD', 'Kept', null)");
    }

    // Needs the ID typed first, since ADD is disabled until then. The choices are checked on each
    // call: Shut is left out, and East is still offered after it has been given a share.
    static void addShare(Clerk& clerk, const char* costCentre, const char* percentage) {
        clerk.press("ADD");
        EXPECT_EQ(clerk.choices("Cost Center ID:"), (Lines{"East", "West"}));
        clerk.choose("Cost Center ID:", costCentre);
        clerk.type("Percentage:", percentage);
        clerk.press("OK");
    }
};

TEST_F(GroupingCodes, AreSavedOnlyWhenTheirSharesTotalAHundred) {
    Clerk clerk{TPYEmployeeGroup3};
    EXPECT_EQ(clerk.title(), "Plant");
    clerk.key(Keystroke::Insert);
    EXPECT_FALSE(clerk.canUse("ADD"));
    clerk.type("ID:", "NEW");
    addShare(clerk, "East", "33.33");
    // Once a share has been added, the code can be neither renamed nor cancelled. The clerk has to
    // bring the total to 100: 33.33 is refused, 33.33 + 66.67 passes.
    EXPECT_FALSE(clerk.canUse("ID:") || clerk.canUse("Cancel"));
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Percentase Cost Center Detail must be 100 %");
    addShare(clerk, "West", "66.67");
    clerk.type("Description:", "Both");
    clerk.press("OK");
    EXPECT_EQ(clerk.currentRow(), "NEW|Both|Plants");

    clerk.toolbar(Action::View);
    EXPECT_EQ(clerk.rows(), (Lines{"E|East|33.33", "W|West|66.67"}));
    EXPECT_FALSE(clerk.canUse("ADD") || clerk.canUse("Edit") || clerk.canUse("Delete"));
    // Set 70000 belongs to dimension 3, so it counts as taken (1) when dimension 1 asks and as
    // free (0) when dimension 3 itself does. Set 0 is free.
    EXPECT_EQ(textOf({"select py_checkcc(70000, 3), py_checkcc(70000, 1), py_checkcc(0, 1)"}), "0|1|0");
}

// With all centres closed no share can be added, so the total can never reach 100. Opening the
// share form and cancelling it must therefore leave Cancel usable, or the clerk would be trapped.
TEST_F(GroupingCodes, CanBeLeftWhenNoCostCentreIsOpen) {
    given("update GLCOSTCENTER set Closed = 1");
    Clerk clerk{TPYEmployeeGroup3};
    clerk.key(Keystroke::Insert);
    clerk.type("ID:", "NEW");
    clerk.press("ADD");
    clerk.press("Cancel");
    EXPECT_TRUE(clerk.canUse("Cancel"));
}

TEST_F(GroupingCodes, NeverOverwriteACodeThatExists) {
    // Dimension 3 already meets the existing code at ADD, before a share is entered; dimension 1
    // meets it at OK.
    for (const auto& [list, button] : {std::pair{&TPYEmployeeGroup3, "ADD"}, {&TPYEmployeeGroup1, "OK"}}) {
        Clerk clerk{list};
        clerk.key(Keystroke::Insert);
        clerk.type("ID:", "OLD");
        clerk.press(button);
        EXPECT_THAT(clerk.answer(), HasSubstr("already exists"));
        EXPECT_TRUE(clerk.canUse("ID:") && clerk.canUse("Cancel"));
    }
    // The tables are joined without a condition, so a single line also proves that each holds
    // exactly one row.
    EXPECT_EQ(
        textOf(
            {"select one.Description, three.Description, Pct from PY_EmpGroup1 one, PY_EmpGroup3 three, PY_EmpGroup3Dtl"}),
        "Kept|Kept|100");
}

TEST_F(GroupingCodes, RefuseARepeatedCodeOnOkWithEverythingTyped) {
    // The fixture already has OLD in dimensions 1 and 3; these rows complete the five.
    given(
        "insert into PY_EmpGroup2 values ('OLD', 'Kept', null); insert into PY_EmpGroup4 values ('OLD', 'Kept', null);"
        "insert into PY_EmpGroup5 values ('OLD', 'Kept', null)");
    for (const auto list :
         {&TPYEmployeeGroup1, &TPYEmployeeGroup2, &TPYEmployeeGroup3, &TPYEmployeeGroup4, &TPYEmployeeGroup5}) {
        Clerk clerk{list};
        clerk.key(Keystroke::Insert);
        clerk.type("ID:", "OLD");
        clerk.type("Description:", "Repeated");
        clerk.press("OK");
        EXPECT_EQ(clerk.answer(), "A record with this key already exists.|Key: OLD");
        EXPECT_EQ(clerk.focus(), "ID:");
        EXPECT_EQ(clerk.text("ID:") + "|" + clerk.text("Description:"), "OLD|Repeated");
        EXPECT_TRUE(clerk.canUse("Cancel"));
    }
    EXPECT_EQ(textOf({"select count(*) from PY_EmpGroup3Dtl"}), "1");
}

using SecurityLevels = WindowTest;

TEST_F(SecurityLevels, GetLoginsOnceSavedOrByCopying) {
    given("insert into PY_SecurityLvlDtl values (1, 'gone')");
    Clerk clerk{TPYSecurityLvl};
    clerk.key(Keystroke::Insert);
    EXPECT_EQ(clerk.text("Security ID:"), "2");
    // Logins can be added once the level is saved, hence the OK and the reopening below.
    EXPECT_FALSE(clerk.canUse("ADD"));
    clerk.type("Description:", "Directors");
    clerk.press("OK");
    clerk.doubleClick("Directors");
    clerk.press("ADD");
    clerk.choose("Login ID:", "boss");
    // The first OK saves the login, the second closes the level's own form.
    clerk.press("OK");
    clerk.press("OK");

    clerk.selectRow("All employees");
    clerk.press("Copy Security Level Users");
    // The selected level is the source and is not offered as its own target.
    EXPECT_EQ(clerk.choices("To ID:"), Lines{"2"});
    clerk.press("OK");
    clerk.choose("To ID:", "2");
    clerk.press("OK");
    // Copying adds to the target's logins: boss stays, and gone arrives from level 1.
    EXPECT_EQ(textOf({"select LoginID from PY_SecurityLvlDtl where ID = 2 order by 1"}), "boss\ngone");
}

} // namespace
} // namespace qarmo
