/*
 * Pays a company's employees for 2026, builds the yearly tax forms from those payrolls through the
 * dialogs and windows, and checks stored figures and printed sheets against amounts worked out by
 * hand. The fixture sets up five employees, each taxed differently. Payrolls must exist before the
 * forms per employee in PY_F1721_A1 are created, and those forms before the return in PY_F1721
 * that sums them up. Later tests let a clerk's entries meet recalculation, overwriting and a
 * failed computation.
 */
#include "income_tax/income_tax.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

/// A year of five employees. The relief of each is 54,000,000, and the allowance 5 % up to 500,000 a month.
class AnnualForms : public WindowTest {
protected:
    AnnualForms() {
        givenCompany();
        Glo.CurrentPeriod = january2026;
        // The angle brackets must reach the printed sheets unchanged; the printing test looks for
        // the name exactly as it stands here.
        given(
            "update PY_Setup set NamaPP = 'PT Maju <Jaya>', NPWPPP = '01.234.567.8-901.000', AlamatPP = 'Jl. Merdeka 1'");
        givenEmployee("BONUS", 10'000'000);
        givenEmployee("EXPERT", 4'000'000, "TaxMtd = 4, TaxGroupID = 8, SpecialTaxRate = 15");
        // The tax is added to the pay: 120,000,000 + 3,529,356 - 6,000,000 - 54,000,000 =
        // 63,529,356, cut to 63,529,000. That bears 3,529,350, which is 6 less than was withheld.
        givenEmployee("GROSSUP", 10'000'000, "TaxMtd = 2");
        // Four months give 80,000,000 - 2,000,000 - 54,000,000 = 24,000,000, taxed at 5 %: the
        // relief counts in full, the allowance by months worked.
        givenEmployee("JOINER", 20'000'000, "HireDate = '2026-09-01'");
        givenEmployee("LEAVER", 20'000'000, "TerminationStatus = 2, TerminationDate = '2026-06-30'");
        givenComponent("A", 1, "Taxable = 1");
        givenComponent("A", 2, "Taxable = 1, TaxItemID = 1");
        givenComponent("A", 3, "Taxable = 1, TaxItemID = 2");
        givenComponent("A", 4);
        givenComponent("D", 1, "Taxable = 1, TaxItemID = 3");
        // The cross join gives BONUS all five components in each payment period. A 4 is not
        // taxable, so its 999 must show up in no total.
        given(R"(insert into PY_EmpDtl (EmpID, AD_, ADNo, PmtID, ADValue)
                 select 'BONUS', kind, number, PmtID, amount
                 from PY_PmtPeriod, (values ('A', 1, 500000), ('A', 2, 200000), ('A', 3, 50000), ('A', 4, 999), ('D', 1, 200000))
                     own (kind, number, amount);
                 update PY_PmtPeriod set AnnualBonus1_ = 1 where PmtID = 4)");
    }

    // The bonus goes onto the payroll of period 4 only after createPayroll(4), because the row to
    // update does not exist before.
    static void payTheYear() {
        for (int period = 1; period <= 12; ++period) {
            createPayroll(period);
            if (period == 4)
                given("update PY_Payroll set AnnualBonus = 10000000 where EmpID = 'BONUS' and PmtID = 4");
        }
    }

    /// Returns the question or refusal, if there was one.
    static std::string process(void (*dialog)(), const char* answer = "Yes") {
        Clerk clerk{dialog};
        clerk.typeOnly("", "2026");
        clerk.press("OK");
        // An empty result means that the dialog ended without a message. Refusals are answered
        // with "OK", while the default "Yes" agrees to overwriting.
        return clerk.hasMessage() ? clerk.answer(answer) : "";
    }

    static std::string lines(const Sql& columns, const char* employee = "%") {
        return textOf({"select ? from PY_F1721_A1 where EmpID like ? order by NoUrut", columns, employee});
    }
};

TEST_F(AnnualForms, ShowWhatWasEarnedAndByHowMuchMonthlyWithholdingMissed) {
    payTheYear();
    EXPECT_THAT(process(TPYProcessRecalF1721A1, "OK"), StartsWith("There is no record in Form 1721_A1 at 2026"));
    EXPECT_THAT(process(TPYProcessRecalF1721, "OK"), HasSubstr("have not been created yet"));
    process(TPYProcessF1721A1);

    // 139,000,000 - 6,000,000 - 2,400,000 - 54,000,000 = 76,600,000; 5 % of 60 million and 15 % of the rest.
    EXPECT_EQ(
        lines(
            "A01_1Gaji, A01_3TnjLain, A01_4HDILS, A01_5PADPK, A01_7Jml1sd6, A01_8TBGJP, A02_10BJaPPa7, A02_11BJaPPa8, A02_12IP",
            "BONUS"),
        "120000000|6000000|2400000|600000|129000000|10000000|6000000|0|2400000");
    // The leaver was taxed each month as if he stayed: (234 - 54) million bear 21 million, or 1,750,000 a month.
    // His half year leaves 120 - 3 - 54 = 63 million. The expert pays 15 % of half his fee.
    EXPECT_EQ(
        lines(
            "EmpID, A01_2TnjPPh, A01_9JmlPB, A02_13JmlP, A03_18PKP, A03_21PPh21TU, A03_24PPh21dan26YTDDD, A03_25JmlPPh21, A03_25JmlPPh21A, A03_25JmlPPh21B"),
        "BONUS|0|139000000|8400000|76600000|5490000|5490000|0|0|0\n"
        "EXPERT|0|48000000|0|24000000|3600000|3600000|0|0|0\n"
        "GROSSUP|3529356|123529356|6000000|63529000|3529350|3529356|6|0|1\n"
        "JOINER|0|80000000|2000000|24000000|1200000|1200000|0|0|0\n"
        "LEAVER|0|120000000|3000000|63000000|3450000|10500000|7050000|0|1");
    // The hire and termination dates bound the income period; the open side falls on the first or
    // last day of the year.
    EXPECT_EQ(lines("MPPAwal, MPPAkhir", "%ER"), "2026-09-01|2026-12-31\n2026-01-01|2026-06-30");

    process(TPYProcessRecalF1721);
    // The expert is counted apart from the four employees. Tax due is 13,669,350 + 3,600,000 =
    // 17,269,350 and tax withheld 24,319,356, so the excess is 7,050,006: 7,050,000 from the
    // leaver and 6 from GROSSUP.
    EXPECT_EQ(
        textOf({"select A0102, A0103, A0104, A0202, A0203, A0204, A0302, A0504, A0604, A09A04, A09B04 from PY_F1721"}),
        "4|462529356|13669350|1|48000000|3600000|5|17269350|24319356|0|7050006");
}

// With this setting the leaver is withheld 3,450,000, exactly the tax on his 63,000,000, instead
// of 10,500,000. GROSSUP's difference of 6 disappears too.
TEST_F(AnnualForms, LeaveNoDifferenceWhenTaxIsCalculatedForOneYear) {
    setConfig("PY_CalcTax", 2);
    payTheYear();
    process(TPYProcessF1721A1);
    EXPECT_EQ(lines("A03_25JmlPPh21"), "0\n0\n0\n0\n0");
    EXPECT_EQ(lines("A03_24PPh21dan26YTDDD", "LEAVER"), "3450000");
}

TEST_F(AnnualForms, KeepTheClerksEntriesThroughARecalculation) {
    payTheYear();
    process(TPYProcessF1721A1);
    Clerk clerk{TPYF1721_A1};
    clerk.key(Keystroke::Delete);
    clerk.doubleClick("JOINER");
    // 78 + 50 - 54 = 74 million bear 5,100,000.
    clerk.type("FA1:A03_15PNMS", "50000000");
    // Tax already paid elsewhere lowers what is due here: 5,100,000 - 1,000,000 = 4,100,000. With
    // 1,200,000 withheld, 2,900,000 is still missing.
    clerk.type("FA1:A03_20PPH21YTDMS", "1000000");
    EXPECT_EQ(clerk.text("FA1:A03_21PPH21TU") + '/' + clerk.text("FA1:A03_25JMLPPH21"),
              "4,100,000.0000/2,900,000.0000");
    clerk.tick("A. DIPOTONG DARI PEMBAYARAN GAJI BULAN");
    clerk.type("FA1:A03_26JMLTPA25TABLN", "1");
    clerk.type("(Tempat)", "Bandung");
    clerk.press("OK");
    Clerk other{TPYF1721_B};
    other.doubleClick("EXPERT");
    other.type("JUMLAH PENGHASILAN BRUTO:", "50000000");
    other.press("OK");

    givenEmployee("AAA", 1'000'000);
    createPayroll(12);
    process(TPYProcessRecalF1721A1);
    EXPECT_EQ(lines("NoUrut, A03_21PPh21TU, A03_25JmlPPh21A, A03_26JmlTPA25TABln, Z01_Tmp", "JOINER"),
              "4|4100000|1|1|Bandung");
    // The typed 50,000,000 outlives the computed 48,000,000. AAA comes first by name but is
    // numbered 6, after the existing five, so that numbers already given do not change.
    EXPECT_EQ(lines("A01_9JmlPB", "EXPERT") + '/' + lines("NoUrut", "AAA"), "50000000/6");

    // Creating the forms anew, unlike recalculating them, starts over once the question is
    // answered: numbers follow the names again, which moves JOINER from 4 to 5, and the typed
    // amount and place are gone.
    EXPECT_EQ(process(TPYProcessF1721A1), "Form in year ID 2026 already exists|Do you want to overwrite?");
    EXPECT_EQ(lines("NoUrut, A03_15PNMS, Z01_Tmp", "JOINER"), "5|0|");
}

TEST_F(AnnualForms, AFailedRecomputationKeepsTheEntriesOnTheForm) {
    createPayroll(1);
    process(TPYProcessF1721A1);
    Clerk clerk{TPYF1721_A1};
    clerk.doubleClick("BONUS");
    clerk.type("FA1:MPPAKHIR", "31-12-2025");
    clerk.type("FA1:A03_15PNMS", "7");
    EXPECT_THAT(clerk.answer(), HasSubstr("income period"));
    clerk.type("FA1:MPPAKHIR", "31-12-2026");
    clerk.press("OK");
    // Field 16 is field 14 plus field 15, so this difference shows that the 7 typed while the
    // period was refused counted once the date was corrected.
    EXPECT_EQ(lines("A03_16JmlPNUPPPh21 - A03_14JmlPN", "BONUS"), "7");

    clerk.doubleClick("BONUS");
    // The forms are deleted behind the open window, so the next recomputation fails, yet the 5
    // that set it off stays on the screen.
    process(TPYProcessDelForm);
    clerk.type("FA1:A03_15PNMS", "5");
    EXPECT_THAT(clerk.answer(), StartsWith("Error on FPYF1721_A1 - "));
    EXPECT_EQ(clerk.text("FA1:A03_15PNMS"), "5.0000");

    Clerk empty{TPYF1721_B};
    empty.press("Print");
    EXPECT_EQ(empty.title(), "FORMULIR 1721 B");

    Clerk returns{TPYF1721};
    EXPECT_TRUE(returns.canUse("Print"));
    returns.send({.kind = Input::Kind::Choose, .control = returns.window().focus});
    EXPECT_FALSE(returns.canUse("Print"));
}

TEST_F(AnnualForms, TheReturnIsCompletedAndAllFiveArePrinted) {
    payTheYear();
    process(TPYProcessF1721A1);
    process(TPYProcessRecalF1721);
    Clerk clerk{TPYF1721};
    clerk.toolbar(Action::Change);
    EXPECT_EQ(clerk.title(), "Record Will Be Changed  (2026)");
    // 7,050,006 + 49,994 = 7,100,000, and the typed part must survive the recalculation below.
    clerk.type("F21:A0704", "49994");
    EXPECT_EQ(clerk.text("b.") + '/' + clerk.text("F21:A09B04"), "1/7,100,000.0000");
    // The two boxes exclude each other: the second tick clears the first, hence D00PP is 1 and
    // D00K is 0.
    clerk.tick("KUASA");
    clerk.tick("PEMOTONG PAJAK");
    clerk.press("OK");
    process(TPYProcessRecalF1721);
    EXPECT_EQ(textOf({"select A0704, A09B04, D00PP, D00K from PY_F1721"}), "49994|7100000|1|0");

    for (const auto& [button, figure] : {std::pair{"Print", "7.100.000"},
                                         {"Print 1721-A", "462.529.356"},
                                         {"Print 1721-B", "24.000.000"},
                                         {"Print 1721-C", "Employee EXPERT"}}) {
        // Each button opens a window with one sheet, which is closed before the next press. The
        // 24.000.000 is the taxable half of the expert's 48,000,000.
        clerk.press(button);
        EXPECT_THAT(clerk.sheets(),
                    testing::ElementsAre(testing::AllOf(HasSubstr(figure), HasSubstr("PT Maju <Jaya>"))));
        clerk.closeWindow();
    }
    Clerk statements{TPYF1721_A1};
    statements.selectRow("LEAVER");
    statements.press("Print");
    EXPECT_THAT(statements.sheets(), testing::ElementsAre(HasSubstr("7.050.000")));
}

} // namespace
} // namespace qarmo
