/*
 * Checks the settings forms, which keep some values in the one row of PY_Setup and others as named
 * configuration keys. Tests type into a form, press OK and read back both places with textOf and
 * getConfig. Several keys are often joined into one string, so the order of the getConfig calls
 * gives the order of the expected characters.
 */
#include "organisation/organisation.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

using Settings = WindowTest;

TEST_F(Settings, CreateTheirRowAndStoreTheKeys) {
    // With the row gone the form has to create it, with ID 1, instead of updating it.
    given("delete from PY_Setup");
    Clerk defaults{TPYSetDefault};
    defaults.choose("Calc.Tax Method:", "For one year");
    defaults.tick("Payroll Banks Reference From CA Banks");
    defaults.press("OK");

    Clerk clerk{FPYSetup};
    clerk.type("Name:", "PT Maju");
    clerk.type("String 1:", "Hobby");
    clerk.choose("Round To:", "1000");
    // The tick made in the defaults form has reached this one through the stored key.
    EXPECT_EQ(clerk.text("Payroll Banks Reference from CA"), "1");
    clerk.choose("Stand Alone:", "Stand Alone");
    EXPECT_FALSE(clerk.sees("Supplier ID:") || clerk.sees("Cost Center No:"));
    clerk.press("OK");
    EXPECT_EQ(textOf({"select ID, NamaPP, String1, RoundTo from PY_Setup"}), "1|PT Maju|Hobby|1000");
    // Read as 1, 0, 2 and SALARY: standing alone has turned the bank reference from 1 to 0, and
    // the supplier keeps its value although its field is hidden.
    EXPECT_EQ(getConfig("PY_StandAlone") + getConfig("PY_RefCABanks") + getConfig("PY_CalcTax") +
                  getConfig("PY_RPSuppID"),
              "102SALARY");
}

TEST_F(Settings, StoreNoKeyWhenTheRowFails) {
    Clerk clerk{FPYSetup};
    clerk.choose("Price Format:", "4 decimal");
    // The row vanishes under the open form. The keys must not be stored without it, so the price
    // format stays 2.
    given("delete from PY_Setup");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("no longer there"));
    EXPECT_EQ(getConfig("PY_AmtFormat"), "2");
}

TEST_F(Settings, GiveASetOfCostCentresToOneUnusedDimension) {
    // One code is enough to put dimension 3 in use, after which its set of cost centres can no
    // longer change.
    given("insert into PY_EmpGroup3 values ('A')");
    Clerk clerk{FPYSetup};
    // Set 9 does not exist and falls back to 0. Set 1 then goes to dimension 1, so dimension 2 is
    // refused it even when it is picked from the list.
    clerk.type("SET:GROUP1CCNO", "9");
    EXPECT_EQ(clerk.text("SET:GROUP1CCNO"), "0");
    clerk.type("SET:GROUP1CCNO", "1");
    clerk.lookUp("SET:GROUP2CCNO");
    clerk.press("Select");
    EXPECT_EQ(clerk.answer(), "CCNo (1) have been used by another Group");
    clerk.type("Group 3 Name:", "Plant");
    clerk.type("SET:GROUP3CCNO", "1");
    EXPECT_EQ(clerk.answer(), "CCNo (0) already exists in Group Plant|cannot change CCNo!");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select Group1CCNo, Group2CCNo, Group3CCNo from PY_Setup"}), "1||");
}

TEST_F(Settings, TakeOnlyFitPostingCodes) {
    given(
        "insert into GLJournalType (JournalType, Description, System_, SystemType, Numbering) values ('GJ', 'General', 1, 'PY', '1');"
        "update APSUPPLIER set BlockAP_ = 1 where SuppID = 'TAX'");
    Clerk clerk{FPYSetup};
    for (const auto& [entry, code] :
         {std::pair{"Transaction Type:#1", "GJ"}, {"Transaction Type:#2", "LOAN"}, {"Supplier ID:", "TAX"}}) {
        // A text must stand beside the field first, or finding it empty after the unfit code would
        // prove nothing.
        EXPECT_NE(clerk.besideText(entry), "");
        clerk.type(entry, code);
        EXPECT_EQ(clerk.besideText(entry), "") << code;
    }
    clerk.type("SET:PYTRTYPE", "NONE");
    clerk.doubleClick("PY");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select PYTrType, PYTrTypeDesc, PYNumbering, PYCL, PYXRType from PY_Setup"}),
              "PY|Payroll journal|2|6|TAX");
}

TEST_F(Settings, GiveEachProgrammeADeductionOfItsOwn) {
    given("insert into PY_ADName values ('D', 1, 'JKK'), ('A', 2, 'Meals')");
    Clerk clerk{FPYSetup};
    clerk.type("A/D No.#1", "1");
    // Number 2 is refused because it is stored under A, not D. Number 1 is refused at the fourth
    // field because the first already has it, so the keys read 1, 0, 0.
    clerk.type("A/D No.#2", "2");
    clerk.type("A/D No.#4", "1");
    EXPECT_EQ(clerk.answer(), "ADNo JPK J1 have been used by another ADNo Jamsostek");
    clerk.press("OK");
    EXPECT_EQ(getConfig("PY_JamJKK") + getConfig("PY_JamJHT") + getConfig("PY_JamJPKJ1"), "100");
}

TEST_F(Settings, KeepNeighbouringRoundingStepsAscending) {
    Clerk clerk{FPYSetup};
    clerk.choose("Limit 1:", "10");
    // Limits 1 and 3 are not compared with each other, so 10 and 5 pass. Limit 2 at 15 is then
    // refused against its neighbour 5 and reset to "-".
    clerk.choose("Limit 3:", "5");
    clerk.choose("Limit 2:", "15");
    EXPECT_EQ(clerk.answer(), "Limit 2 must smaller than Limit 3");
    EXPECT_EQ(clerk.text("Limit 2:"), "-");
    clerk.choose("SET:ROUNDTIME4", "30");
    // Equal steps are refused too: 30 after 30 is not ascending.
    clerk.choose("SET:ROUNDTIME5", "30");
    EXPECT_EQ(clerk.answer(), "Round Limit 5 must greater than Round Limit 4");
}

TEST_F(Settings, OfNumberingMustBeCompleteAndFitTheirColumns) {
    Clerk clerk{PY_SetEmpIDAndLeaveDocNo};
    clerk.type("Employee ID Length:", "8");
    clerk.type("Leave Doc No Length:", "9");
    clerk.press("Insert");
    clerk.type("Seq Set:", "2026");
    clerk.type("Next No:", "40");
    clerk.press("OK");
    EXPECT_EQ(clerk.rows(), Lines{"2026|40"});
    clerk.type("Employee ID Prefix:", "");
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Employee ID Prefix:");
    // The OK refused for the empty prefix has stored none of the lengths: the key still reads 6.
    EXPECT_EQ(getConfig("PY_LvCL"), "6");
    clerk.type("Employee ID Prefix:", "K");
    clerk.press("OK");
    // The typed lengths 8 and 9 are not kept as they are; 5 and 7 are stored.
    EXPECT_EQ(getConfig("PY_EmpIDPrefix") + getConfig("PY_EmpIDCL") + getConfig("PY_LvCL"), "K57");
}

TEST_F(Settings, OfLoansAskOnlyForWhatIsInUse) {
    // An empty name takes GroupC out of use, and deleting the keys makes the form start without
    // answers.
    given(
        "update ARTABLENAMES set GroupC = '';"
        "delete from KVCONFIG where ConfigName in ('PY_GroupC_ID', 'PY_GLGroupID', 'PY_PaymentTrType', 'PY_LoanItem')");
    Clerk clerk{PY_SetEmpDetail};
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "GL Group ID:");
    // Standing alone, the form no longer asks for the GL group and stops at the next empty field.
    setConfig("PY_StandAlone", 1);
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Payment Type:");
    EXPECT_EQ(clerk.choices("Payment Type:"), Lines{"Employee loan payment"});
    clerk.choose("Payment Type:", "Employee loan payment");
    clerk.type("Loan Item:", "X");
    clerk.doubleClick("LOAN");
    clerk.press("OK");
    // GroupC is never asked for and is stored as 0, behind LPAY and LOAN.
    EXPECT_EQ(getConfig("PY_PaymentTrType") + getConfig("PY_LoanItem") + getConfig("PY_GroupC_ID"), "LPAYLOAN0");
}

} // namespace
} // namespace qarmo
