/*
 * Checks how net pay is divided between cash and bank transfers, and how a loan is paid out,
 * deducted in instalments and settled against its invoice. The Payment tests build one payroll,
 * edit it and read the division back as one line of text. The LoanRepayment tests start from an
 * approved loan and a year of payrolls; approving a payroll then turns its instalment into a
 * payment on the loan's invoice. Many edits go straight to the tables, because the rules under
 * test also have to hold for them.
 */
#include "database/routine_test.h"

namespace qarmo {
namespace {

/// Base pay 3,000,000 and an addition of 1,000,000, without tax.
class Payment : public RoutineTest {
protected:
    Payment() {
        givenEmployee("E1", 3'000'000);
        givenComponent("A", 1, "Default_Value = 1000000");
    }

    // The methods are set before the payroll is created, which is when they take effect. Calling
    // this again for the same period builds the figures anew, which the table of cases relies on.
    static void payBy(int baseMethod, int otherMethod) {
        execute({"update PY_Employee set Pmt_Mtd = ?, Pmt_MtdOS = ?", baseMethod, otherMethod});
        createPayroll(1);
    }

    // The subquery does not filter by employee or period, so it suits tests with a single payroll.
    // Without transfers string_agg yields null, and nothing follows the last bar.
    static std::string paidCashAndTransfers() {
        return payrollOf("E1", 1,
                         "Paid, Cash_Pmt, (select string_agg(trim_scale(Amount)::text, ' ' order by BankNo) "
                         "from PY_PayrollBankDtl)");
    }
};

TEST_F(Payment, TheTwoMethodsShareThePay) {
    givenPaymentLine("E1");
    givenPaymentLine("E1", "Fixed_ = 1, Amount = 1500000");
    givenPaymentLine("E1", "CashBank_ = 1");
    givenPaymentLine("E1");
    // Fixed amounts are served first and the rest is shared equally. For 2, 2 that is (4000000 -
    // 1500000) / 2 = 1250000; for 4, 4 the cash line takes a share too, so 2500000 / 3, with the
    // odd rupiah on the last transfer. For 1, 2 just the addition is transferred, which cuts the
    // fixed 1500000 to 1000000. Method 5 leaves its part unpaid.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 3, "4000000|4000000|"},
        {2, 2, "4000000|0|1250000 1500000 1250000"},
        {4, 4, "4000000|833333|833333 1500000 833334"},
        {1, 2, "4000000|3000000|0 1000000 0"},
        {2, 5, "3000000|0|750000 1500000 750000"},
        {5, 5, "0|0|"},
    };
    for (const auto& [base, other, expected] : cases) {
        payBy(base, other);
        EXPECT_EQ(paidCashAndTransfers(), expected) << base << ", " << other;
    }
}

TEST_F(Payment, TypedAmountsStayButAreCutToThePay) {
    givenPaymentLine("E1");
    payBy(4, 4);
    given("update PY_Payroll set Paid = 3500000, Cash_Pmt = 3200000, TaxPaid = 7");
    // Recalculation keeps the typed figures and derives the transfer from them: 3500000 - 3200000
    // = 300000.
    recalculate("E1", 1);
    EXPECT_EQ(paidCashAndTransfers(), "3500000|3200000|300000");

    // No recalculation is called: changing the line is enough. Pay falls to 3000000 + 100000, so
    // both the typed total and the typed cash are cut to 3100000.
    given("update PY_PayrollDtl set ADValue = 100000");
    EXPECT_EQ(paidCashAndTransfers(), "3100000|3100000|0");
    EXPECT_EQ(payrollOf("E1", 1, "TaxPaid"), "7");
}

TEST_F(Payment, AnEditedTransferStaysAndTheOthersFollow) {
    givenPaymentLine("E1");
    givenPaymentLine("E1");
    payBy(2, 2);
    // Transfer 2 now has a typed amount, so transfer 1 takes the remaining 3500000. The typed
    // account number outlives the new one in PY_EmpBank.
    given(R"(update PY_PayrollBankDtl set Amount = 500000 where BankNo = 2;
             update PY_PayrollBankDtl set BankAccountNo = 'typed' where BankNo = 1;
             update PY_EmpBank set BankAccountNo = 'new')");
    recalculate("E1", 1);
    EXPECT_EQ(paidCashAndTransfers(), "4000000|0|3500000 500000");
    EXPECT_EQ(textOf("select BankAccountNo from PY_PayrollBankDtl where BankNo = 1"), "typed");

    // With both transfers typed nothing is left to absorb the difference, and 4000000 - 3500000
    // goes to cash.
    given("update PY_PayrollBankDtl set Amount = 3000000 where BankNo = 1");
    EXPECT_EQ(paidCashAndTransfers(), "4000000|500000|3000000 500000");
}

/// 3,000,000 and 100,000 of interest, paid out in January and due in three instalments from February.
class LoanRepayment : public RoutineTest {
protected:
    LoanRepayment() {
        givenEmployee("E1", 4'000'000);
        givenComponent("D", 1, "ValueFormula = 98");
        givenTwoApprovers();
        given(R"(insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, LoanAmt, InterestAmt, Inst_Times, First_Inst_Date)
                 values ('E1', 1, '2026-01-10', 313, 3000000, 100000, 3, '2026-02-25');
                 call PY_CreateLoanApproval('E1', 1))");
        // The payrolls exist before the loan is approved, so the instalments have to reach them
        // without another run.
        runYear();
        for (const char* login : {"BUDI", "ANI", "BUDI"})
            execute({"select PY_Loan_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?)", login});
    }

    static std::string instalments() {
        return textOf("select PmtID, ADValue from PY_PayrollDtl where ADValue <> 0 order by PmtID");
    }
};

TEST_F(LoanRepayment, IsPaidOutAndDeductedDownToNothing) {
    // Approval has already made the invoice; asking again must not add a second one.
    given("call PY_Create_ARSalesInv('E1', 1, '2026-01-10', 'ANI')");
    EXPECT_EQ(textOf("select count(*) from RPTransHdr"), "1");
    EXPECT_EQ(payrollOf("E1", 1, "Loan, NetPay"), "3000000|7000000");
    EXPECT_EQ(instalments(), "2|1033333\n3|1033333\n4|1033334");

    for (int month = 1; month <= 5; ++month)
        approvePayroll(month);
    // Approving the payroll has already made this payment. A repeated call, with a padded login,
    // must not pay twice, or the loan would no longer end at 0. The balances below hold principal
    // alone: 1000000 a month without the 33333 of interest.
    given("call PY_CreateAlloPayment('E1', 4, 'ANI         ')");
    EXPECT_EQ(
        textOf(
            "select OutstandingAmt, PY_Loan_Discrepancy('E1', 5), PY_LoanAllowedapproved('E1', 1, 0, PY_LoanCallCountApprovedPayrolls()) "
            "from PY_Loan"),
        "0|0|3");
    EXPECT_EQ(textOf("select Loan_Add, Loan_Pmt from PY_EmpBalance order by PeriodID"),
              "3000000|0\n0|1000000\n0|1000000\n0|1000000");

    // Taking back the April payment reopens exactly the last instalment, which carries the
    // rounding remainder.
    given("update PY_PayrollApproval set Approved = 0 where PmtID = 4; call PY_DeletePayment('E1', 4)");
    EXPECT_EQ(textOf("select sum(Discrepancy) from vpy_pmtSummary where TrManualRef = 'E1' and TrManualRef2 = '1'"),
              "1033334");
}

TEST_F(LoanRepayment, AnInvoiceThatCannotBeMadeOrTakenBackIsRefusedByTheLoan) {
    const auto unapprove = "update PY_LoanApproval set Approved = 0 where ApproverNo = 2";
    given("update RPTransHdr set Posted = 1");
    EXPECT_THAT(refusalOf(unapprove), HasSubstr("The loan of employee E1 in payment period 1 keeps its invoice"));
    given("update RPTransHdr set Posted = 0");
    approvePayroll(2);
    EXPECT_THAT(refusalOf(unapprove), HasSubstr("which has payments"));

    // As it was left by a program that did not take the invoice back.
    given("delete from RPTransHdr where Transcode = 14; update PY_LoanApproval set Approved = 0;"
          "update RPTransHdr set Posted = 1");
    EXPECT_THAT(refusalOf("call PY_RemoveLoanInvoice('E1', 1)"), HasSubstr("which is posted"));
    EXPECT_THAT(refusalOf("call PY_Create_ARSalesInv('E1', 1, null, 'ANI')"),
                HasSubstr("The loan of employee E1 in payment period 1 is not approved"));

    // The invoice has Transcode 3, so existing ones must go before the check can be added. The
    // check then makes the insert fail, and PostgreSQL's own message has to come through behind
    // the name of the loan.
    given("delete from RPTransHdr; update PY_Loan set LoanNo = ''; alter table RPTransHdr add check (Transcode <> 3);"
          "update PY_LoanApproval set Approved = 1");
    EXPECT_THAT(refusalOf("call PY_Create_ARSalesInv('E1', 1, null, 'ANI')"),
                HasSubstr("The loan of employee E1 in payment period 1 cannot be invoiced: new row"));
}

TEST_F(LoanRepayment, AVoidedPaymentHasPaidNothing) {
    approvePayroll(2);
    given("update RPTransHdr set Void_ = 1 where Transcode = 14; call PY_RefreshLoanBalance('E1', 314)");
    // Nothing of 3,000,000 and 100,000 of interest is repaid.
    EXPECT_EQ(textOf("select OutstandingAmt, PY_Loan_Discrepancy('E1', 2), "
                     "(select sum(Discrepancy) from vpy_pmtSummary where TrManualRef = 'E1' and TrManualRef2 = '1'), "
                     "(select Loan_Pmt from PY_EmpBalance where PeriodID = 314) from PY_Loan"),
              "3100000|3100000|3100000|0");
    EXPECT_EQ(textOf("select count(*) from PY_InterestPaidIn(2)"), "0");
}

TEST_F(LoanRepayment, OnlyALoanPaymentKeepsTheLoanApproved) {
    approvePayroll(2);
    for (const char* notAPayment : {"update RPTransHdr set Void_ = 1 where Transcode = 14",
                                    "update RPTransHdr set Transcode = 11 where Transcode = 14"}) {
        // Nothing commits this transaction, so the second variant starts again from the intact
        // payment.
        Transaction undone;
        given(notAPayment);
        // Unapproved, and its invoice taken back as the loan's windows do: it stays on record, void, as the
        // allocation still names it.
        ASSERT_EQ(refusalOf("update PY_LoanApproval set Approved = 0 where ApproverNo = 2;"
                            "call PY_RemoveLoanInvoice('E1', 1)"),
                  "")
            << notAPayment;
        EXPECT_EQ(textOf("select Void_, (select LoanNo from PY_Loan), (select count(*) from RPPmtAllocation) "
                         "from RPTransHdr where Transcode = 3"),
                  "1||1")
            << notAPayment;
    }
}

TEST_F(LoanRepayment, AFixedInstalmentSettlesTheOldestFirstAndNeverOverpays) {
    // Twice 1550000 is the whole 3100000, so April has no instalment although an amount is entered
    // for it.
    given("insert into PY_EmpDtl select 'E1', 'D', 1, PmtID, 1550000, 1 from PY_PmtPeriod where PmtID > 1");
    given("delete from PY_Payroll");
    runYear();
    EXPECT_EQ(instalments(), "2|1550000\n3|1550000");
    approvePayroll(2);
    // The first schedule line takes 1033333. The remaining 516667 goes to the second in the same
    // proportion, 500000 of principal and 16667 of interest.
    EXPECT_EQ(textOf("select SchNo_, PrincipalAmt, InterestAmt from RPPmtAllocation order by No_"),
              "1|1000000|33333\n2|500000|16667");
}

TEST_F(LoanRepayment, AnEditedInstalmentIsHeldToWhatIsOwedAndEarned) {
    given("delete from PY_Payroll where PmtID > 2; update PY_PayrollDtl set ADValue = 9000000 where PmtID = 2");
    EXPECT_EQ(instalments(), "2|3100000");

    given("update PY_Employee set BasePay = 2000000");
    // The instalment may use base pay and additions with Loan_ set: 2000000 + 500000. The other
    // 300000 stays as net pay.
    givenComponent("A", 1, "Default_Value = 500000, Loan_ = 1, Calculate_ = (PmtID = 2)::integer");
    givenComponent("A", 2, "Default_Value = 300000");
    runYear(Mode::Recalculate);
    EXPECT_EQ(payrollOf("E1", 2, "LoanInstalment, NetPay"), "2500000|300000");

    // The new deduction comes first: 2800000 - 1000000 leaves 1800000, which is now the tighter
    // limit.
    givenComponent("D", 2, "Default_Value = 1000000");
    recalculate("E1", 2);
    EXPECT_EQ(payrollOf("E1", 2, "LoanInstalment, NetPay"), "1800000|0");
}

} // namespace
} // namespace qarmo
