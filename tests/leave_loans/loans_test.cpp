/*
 * Takes employee loans through entry, approval by ANI and then BUDI, invoicing, payout, deduction
 * by the payrolls and unapproval. The tests act on the windows through a Clerk and compare what
 * the windows and the tables then say, so forms and stored routines are checked together. Order
 * matters: the invoice normally comes with the second approval, and a payroll is created before it
 * is approved. LoanAgainstPayroll adds a second connection, to set a payroll's approval against
 * the unapproval of the loan it deducts.
 */
#include "leave_loans_test.h"
#include "support/two_connections.h"
#include "tables/leave_loans/PY_Loan.h"

#include <optional>

namespace qarmo {
namespace {

class Loans : public LeaveLoansTest {
protected:
    /// The form opens on today's date, which it refuses outside January 2026.
    static void beginLoan(Clerk& clerk) {
        clerk.press("Insert");
        // The refusal of today's date comes as a message that has to be answered before the date
        // can be typed; when the clock is within January 2026 there is none.
        if (clerk.hasMessage())
            clerk.answer();
        clerk.type("Date:", "15-01-2026");
    }

    /// 1,000,000 in three instalments, each with 1.5 % interest: 5,000.
    static void enterLoan(Clerk& clerk) {
        beginLoan(clerk);
        clerk.type("Employee ID:", "E1");
        clerk.type("Payment Period ID:", "1");
        clerk.type("Loan Amount:", "1000000");
        clerk.type("Number of Installment:", "3");
        clerk.choose("Interest Type:", "Interest each Installment");
        clerk.tick("Use Percentage");
        clerk.type("Pecentage:", "1.5");
        clerk.type("First Installment Date:", "28-02-2026");
    }

    // Signs in as the approver and approves the loan that the list opens on. The button must be
    // disabled afterwards, as this login has nothing left to decide there.
    static void approveFromList(const std::string& login) {
        signInAsApprover(login);
        Clerk clerk{TPYLoan};
        clerk.press("Approve");
        EXPECT_FALSE(clerk.canUse("Approve"));
    }

    // The left join keeps an invoice whose number matches no loan, with a blank employee, so that
    // a stray one spoils the comparison instead of dropping out of it.
    static std::string invoices() {
        return textOf({"select EmpID, Amount from RPTransHdr left join PY_Loan on LoanNo = TrNo where Transcode = 3"});
    }

    // Creates and approves E1's payroll, then reads back the loan it pays out, the instalment it
    // deducts and the net pay, in that order.
    static std::string pay(int period) {
        createPayroll(period);
        approvePayroll(period);
        return payrollOf("E1", period, "Loan, LoanInstalment, NetPay");
    }
};

TEST_F(Loans, ALoanIsInvoicedOncePaidOutAndDeductedDownToNothing) {
    givenComponent("D", 1, "ValueFormula = 98");
    // This payroll exists before the loan does. After the second approval its net pay is
    // 5,000,000, that is 4,000,000 of pay plus the loan, so approving must also bring a payroll
    // already made up to date.
    createPayroll(1);
    {
        Clerk clerk{TPYLoan};
        enterLoan(clerk);
        clerk.press("OK");
        // The interest is 1.5 % of the whole loan, 15,000, which makes the total and the
        // outstanding amount 1,015,000.
        EXPECT_EQ(clerk.rows(), Lines{"|E1|1|15-01-2026|1,000,000.00|15,000.00|1,015,000.00|1,015,000.00"});
    }
    approveFromList("ANI");
    EXPECT_EQ(invoices(), "");
    approveFromList("BUDI");
    EXPECT_EQ(invoices(), "E1|1015000");
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "5000000");

    // Each instalment is 333,333 of the loan plus 5,000 interest. Two of them leave 1,000,000 -
    // 666,666 = 333,334, so the third deducts 338,334 and absorbs the rounding. By period 5
    // nothing is owed and the net pay is back at 4,000,000.
    EXPECT_EQ(pay(1), "1000000|0|5000000");
    EXPECT_EQ(pay(2), "0|338333|3661667");
    EXPECT_EQ(pay(3), "0|338333|3661667");
    EXPECT_EQ(pay(4), "0|338334|3661666");
    EXPECT_EQ(pay(5), "0|0|4000000");

    // The journals split what the payroll shows as one figure: 1300 is debited with the loan and
    // later credited with 333,333 a period, while the 5,000 interest goes to 7100.
    callRoutine("PY_BatchPosting", 1, 3, "PAYROLL", "HQ", "MAIN");
    EXPECT_EQ(textOf({"select PmtID, Code, Debit, Credit from PY_PmtPeriod join GLTRDtl on JournalNo = GLTRno "
                      "join GLCOA using (COAID) where Code in ('1300', '7100') order by 1, 2"}),
              "1|1300|1000000|0\n2|1300|0|333333\n2|7100|0|5000\n3|1300|0|333333\n3|7100|0|5000");

    Clerk clerk{TPYLoan};
    clerk.press("Change");
    clerk.openTab("Installment");
    EXPECT_EQ(clerk.text("Installment:") + " " + clerk.text("Interest:") + " " + clerk.text("Payroll Deduction Loan:"),
              "333,333.00 5,000.00 338,333.00"); // what the payrolls deduct, but for the last
    EXPECT_EQ(clerk.text("Outstanding Amount:"), "0.00");
    clerk.press("Loan Schedule");
    EXPECT_EQ(clerk.rows(),
              (Lines{"1|28-02-2026|333,333.00|5,000.00|338,333.00", "2|28-03-2026|333,333.00|5,000.00|338,333.00",
                     "3|28-04-2026|333,334.00|5,000.00|338,334.00"}));
    clerk.press("Exit");
    clerk.press("Payment");
    EXPECT_EQ(clerk.rows(),
              (Lines{"1|2|28-02-2026|333,333.00|5,000.00|338,333.00", "2|3|31-03-2026|333,333.00|5,000.00|338,333.00",
                     "3|4|30-04-2026|333,334.00|5,000.00|338,334.00"}));

    // Each pass moves the current period on by one month before transferring, so that a month
    // opens with what the one before it closed with: February's 1,000,000 less 333,333 gives
    // March's 666,667.
    for (int month = 0; month < 3; ++month) {
        Glo.CurrentPeriod = january2026 + month;
        transferBalances(month == 1);
    }
    const std::string noLeave = "|0.00|0.00|0.00|0.00|0.00|";
    EXPECT_EQ(balancesOf("E1"), (Lines{"313|January 2026" + noLeave + "0.00|1,000,000.00|0.00|1,000,000.00",
                                       "314|February 2026" + noLeave + "1,000,000.00|0.00|333,333.00|666,667.00",
                                       "315|March 2026" + noLeave + "666,667.00|0.00|333,333.00|333,334.00",
                                       "316|April 2026" + noLeave + "333,334.00|0.00|333,334.00|0.00"}));

    // Approval is withdrawn before the payment is deleted. The loan then owes 338,334 again,
    // interest included, while the monthly balance, which follows the loan without interest,
    // closes at 333,334.
    given(
        "update PY_PayrollApproval set Approved = 0 where EmpID = 'E1' and PmtID = 4; call PY_DeletePayment('E1', 4)");
    EXPECT_EQ(textOf({"select OutstandingAmt from PY_Loan"}), "338334");
    EXPECT_THAT(balancesOf("E1").back(), testing::EndsWith("|0.00|333,334.00"));
}

TEST_F(Loans, TheInstalmentIsWorkedInTheCurrencyOfTheInvoiceAsTheScheduleIs) {
    // 1,000,000 in three: 333,333 a payroll in rupiah, which have no cents, 333,333.33 in dollars; interest 5,000.
    given("insert into KVCURRENCY values ('USD', 'Dollar')");
    const auto deducted = [](Clerk& clerk) {
        clerk.openTab("Installment");
        return clerk.text("Installment:") + " " + clerk.text("Interest:") + " " + clerk.text("Payroll Deduction Loan:");
    };
    {
        Clerk clerk{TPYLoan};
        enterLoan(clerk);
        clerk.press("OK");
    }
    // Changing the employee's currency between the steps tells the two sources apart: before the
    // invoice exists the form must follow the employee, afterwards the invoice.
    given("update PY_Employee set Ccy = 'USD' where EmpID = 'E1'");
    {
        // Not invoiced yet: its invoice will be in the employee's currency.
        Clerk clerk{TPYLoan};
        clerk.press("Change");
        EXPECT_EQ(deducted(clerk), "333,333.33 5,000.00 338,333.33");
    }
    // Back to rupiah while the loan is approved, so that the invoice is made in IDR; the switch to
    // dollars after it must no longer alter the instalment.
    given("update PY_Employee set Ccy = 'IDR' where EmpID = 'E1'");
    approveFromList("ANI");
    approveFromList("BUDI");
    given("update PY_Employee set Ccy = 'USD' where EmpID = 'E1'");
    EXPECT_EQ(textOf({"select CurrencyID from RPTransHdr where Transcode = 3"}), "IDR");

    Clerk clerk{TPYLoan};
    clerk.press("Change");
    EXPECT_EQ(deducted(clerk), "333,333.00 5,000.00 338,333.00");
    clerk.press("Loan Schedule");
    EXPECT_EQ(clerk.rows().front(), "1|28-02-2026|333,333.00|5,000.00|338,333.00");
}

TEST_F(Loans, TheInterestFollowsItsTypeAndComesBackWithTheForm) {
    Clerk clerk{TPYLoan};
    enterLoan(clerk);
    clerk.type("Loan Amount:", "1200000");
    // Reads the three figures afresh at each call, so the same lambda serves after each change to
    // the form, also once it has been closed and reopened.
    const auto figures = [&] {
        return clerk.text("Interest Amount:") + " " + clerk.text("Payroll Deduction Loan:") + " " +
               clerk.text("Outstanding Amount:");
    };
    // 1.5 % of 1,200,000 is 18,000, or 6,000 an instalment; with 400,000 of the loan that makes
    // 406,000. As a lump sum the interest field shows the full 18,000, but the deduction and the
    // total stay the same.
    EXPECT_EQ(figures(), "6,000.00 406,000.00 1,218,000.00");
    clerk.choose("Interest Type:", "Interest Lump Sum");
    EXPECT_EQ(figures(), "18,000.00 406,000.00 1,218,000.00");
    clerk.choose("Interest Type:", "Interest each Installment");
    clerk.tick("Use Percentage", false);
    clerk.type("Interest Amount:", "5000");
    clerk.press("OK");
    // The table holds the interest of the whole loan, 3 x 5,000, though the form took it per
    // instalment. Reopening has to divide it again, or the field would show 15,000.
    EXPECT_EQ(textOf({"select InterestPct, InterestAmt, GrandTotal from PY_Loan"}), "0|15000|1215000");
    clerk.press("Change");
    EXPECT_EQ(figures(), "5,000.00 405,000.00 1,215,000.00");
    clerk.choose("Interest Type:", "No Interest");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select InterestAmt, GrandTotal from PY_Loan"}), "0|1200000");
}

TEST_F(Loans, TheFormRefusesWhatDoesNotFit) {
    // E2 already has a loan in period 1, which the duplicate check below runs into. Period 3 is
    // made non-monthly, so that it does not suit E2, and DIRECTOR exists but has a security level
    // of 2.
    givenLoan("E2");
    given("insert into PY_SecurityLvl (ID) values (2); update PY_Employee set Pmt_PeriodTypeOS = 3 where EmpID = 'E2';"
          "update PY_PmtPeriod set Monthly_ = 0 where PmtID = 3");
    givenEmployee("DIRECTOR", 90'000'000, "SecurityLvlID = 2");
    Clerk clerk{TPYLoan};
    beginLoan(clerk);
    clerk.type("Date:", "01-02-2026");
    EXPECT_EQ(clerk.answer(), "Transaction Date must be between 01-01-2026 and 31-01-2026 for this period");
    EXPECT_EQ(clerk.text("Date:"), "15-01-2026");
    // An employee who does not exist and one whom the user may not see are treated alike: the
    // picker opens, and leaving it without a choice empties the field and keeps the focus there.
    for (const char* unknown : {"NOBODY", "DIRECTOR"}) {
        clerk.type("Employee ID:", unknown);
        EXPECT_EQ(clerk.title(), "Select Employee") << unknown;
        clerk.press("Exit");
        // The two texts are joined, so they equal the label only if nothing stands beside the
        // field and the focus is on it.
        EXPECT_EQ(clerk.besideText("Employee ID:") + clerk.focus(), "Employee ID:") << unknown;
    }
    clerk.type("Employee ID:", "");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Choose Employee ID");

    clerk.type("Employee ID:", "E2");
    EXPECT_EQ(clerk.choices("Installment Method:"), (Lines{"Monthly", "BiWeekly", "Weekly"}));
    clerk.lookUp("Payment Period ID:");
    clerk.doubleClick("February 2026");
    clerk.type("Payment Period ID:", "1");
    EXPECT_EQ(clerk.answer(), "This record already exists");
    clerk.type("Payment Period ID:", "3");
    // Period 3 is refused without a message: the field keeps period 2, picked from the look-up,
    // along with its rate, 314.
    EXPECT_EQ(clerk.text("Payment Period ID:") + " " + clerk.text("Rate ID:"), "2 314");
    clerk.type("Rate ID:", "313");
    EXPECT_EQ(clerk.text("Rate ID:"), "0");
    // One day before the 28-02-2026 of the chosen payment period, the nearest date that must be
    // refused.
    clerk.type("First Installment Date:", "27-02-2026");
    EXPECT_EQ(clerk.answer(), "First Installment Date must after Loan Payment Period Date ( 28-02-2026 )");
    cancelForm(clerk);

    for (const char* integrated : {"0", "2"}) {
        givenSetting("PY_StandAlone", integrated);
        givenSetting("PY_LoanItem", "");
        clerk.press("Insert");
        EXPECT_EQ(clerk.answer(), "Check Set Default Employee and complete it!");
        // The title is still that of the list, so the form never opened.
        EXPECT_EQ(clerk.title(), "Loan");
    }
}

TEST_F(Loans, UnapprovingTakesTheInvoiceBackUnlessItIsPostedOrPaid) {
    givenLoan("E1");
    createPayroll(1);
    approveFromList("ANI");
    approveFromList("BUDI");
    Clerk clerk{TPYLoan};
    clerk.press("Delete");
    EXPECT_EQ(clerk.answer(), "Cannot delete Approved record.");

    // Three obstacles are tried in turn in the same open form: a posted invoice, a paid one, and
    // then neither. Each is removed before the next is tried, so that a refusal can have just one
    // cause.
    given("update RPTransHdr set Posted = 1");
    decideInForm(clerk, "Unapprove");
    EXPECT_THAT(clerk.answer(), StartsWith("Access denied !|Loan Sales Invoice already posted. Unpost LOAN"));
    given(R"(update RPTransHdr set Posted = 0;
             insert into RPTransHdr (SiteID, TrNo, Transcode) values ('HQ', 'PAID', 14);
             insert into RPPmtAllocation (SiteID, CATRSys, CA_DetSys, No_, SchSiteID, SchSys, SchNo_)
             select paid.SiteID, paid.Sys, 1, 1, invoice.SiteID, invoice.Sys, 1
             from RPTransHdr paid, RPTransHdr invoice where paid.Transcode = 14 and invoice.Transcode = 3)");
    clerk.press("Unapprove");
    EXPECT_EQ(clerk.answer(), "Access denied !|Loan has been approved and paid. Check Payment Loan..");

    given("delete from RPPmtAllocation");
    clerk.press("Unapprove");
    EXPECT_FALSE(clerk.canUse("Loan Amount:") || clerk.sees("Loan Schedule"));
    cancelForm(clerk);
    EXPECT_THAT(clerk.currentRow(), StartsWith("|E1"));
    // No invoice is left, the loan has lost its number and the balance no longer counts it as
    // added. Payroll 1, still unapproved, falls back from 4,900,000 to 4,000,000.
    EXPECT_EQ(invoices() + textOf({"select LoanNo, Loan_Add from PY_Loan, PY_EmpBalance"}), "|0");
    EXPECT_EQ(payrollOf("E1", 1, "NetPay"), "4000000");

    // Once the payroll of the loan's own period is approved it can no longer take the loan in, so
    // approving the loan again is refused.
    approvePayroll(1);
    clerk.press("Approve");
    EXPECT_EQ(clerk.answer(), "Access denied !|Payroll(s) have been approved");
}

TEST_F(Loans, AVoidedPaymentIsNotListedAndLeavesTheLoanFreeToBeUnapproved) {
    givenComponent("D", 1, "ValueFormula = 98");
    givenLoan("E1");
    createPayroll(1);
    createPayroll(2);
    approveFromList("ANI");
    approveFromList("BUDI");
    approvePayroll(2);
    // The payments window takes no argument that names a loan, so the loan is fetched into PYL
    // just before it opens, inside the same Clerk.
    const auto payments = [] {
        return Clerk([] {
                   PYL.fetch("E1", 1);
                   TPYPaymentLoan();
               })
            .rows();
    };
    EXPECT_EQ(payments(), Lines{"1|2|28-02-2026|300,000.00|0.00|300,000.00"});

    // Receivables void the payment, and February's payroll is unapproved.
    given("update RPTransHdr set Void_ = 1 where Transcode = 14; update PY_PayrollApproval set Approved = 0");
    EXPECT_EQ(payments(), Lines{});
    Clerk clerk{TPYLoan};
    decideInForm(clerk, "Unapprove");
    EXPECT_FALSE(clerk.hasMessage());
    // The voided invoice stays in the table, while the loan gives up its number, owes the full
    // 900,000 again and is no longer deducted by February's payroll.
    EXPECT_EQ(textOf({"select lent.Approved, lent.LoanNo, invoice.Void_, OutstandingAmt, LoanInstalment "
                      "from PY_Loan lent join PY_Payroll pay using (EmpID), RPTransHdr invoice "
                      "where Transcode = 3 and pay.PmtID = 2"}),
              "0||1|900000|0");
}

// A receivables transaction of another module may be stored, and posted, without a number.
TEST_F(Loans, ALoanWithoutANumberYetIsNotTakenForAnotherTransaction) {
    // The other transaction is posted and has a schedule line. A loan matched to it by its missing
    // number would show that line as its own schedule, and its unapproval would be refused as
    // posted.
    given("insert into RPTransHdr (SiteID, TrNo, Transcode, Posted) values ('HQ', '', 11, 1);"
          "insert into RPPMTSCH (SiteID, Sys, No_) select SiteID, Sys, 1 from RPTransHdr");
    givenLoan("E1");
    EXPECT_EQ(Clerk([] {
                  PYL.fetch("E1", 1);
                  TPYScheduleLoan();
              }).rows(),
              Lines{});
    approveFromList("ANI");
    Clerk clerk{TPYLoan};
    decideInForm(clerk, "Unapprove");
    EXPECT_FALSE(clerk.hasMessage());
    clerk.press("Approve");
    cancelForm(clerk);
    approveFromList("BUDI");
    EXPECT_EQ(invoices(), "E1|900000");
    // Three monthly lines of 300,000, due on the 28th, belong to the loan's own invoice; the other
    // transaction's line is left out by Transcode.
    EXPECT_EQ(textOf({"select No_, DueDate, RPPMTSCH.Amount from RPPMTSCH join RPTransHdr using (SiteID, Sys) "
                      "where Transcode = 3 order by No_"}),
              "1|2026-02-28|300000\n2|2026-03-28|300000\n3|2026-04-28|300000");
}

TEST_F(Loans, AnApprovalThatDoesNotSufficeLeavesAPostedInvoice) {
    givenLoan("E1");
    // Builds a loan that is not approved but has a posted invoice: it is approved just long enough
    // for the routine to make one. ANI's approval is the first of two, so the loan stays
    // unapproved, and bringing the invoice in line with that must not delete it.
    given("update PY_Loan set Approved = 1; call PY_Create_ARSalesInv('E1', 1, null, 'ANI');"
          "update PY_Loan set Approved = 0; update RPTransHdr set Posted = 1");
    approveFromList("ANI");
    EXPECT_EQ(invoices(), "E1|900000");
}

TEST_F(Loans, OneApprovedWhileItsDeletionIsConfirmedStays) {
    givenLoan("E1");
    Clerk clerk{TPYLoan};
    clerk.press("Delete");
    // Both approvals happen while the question is still open. The check made before asking is out
    // of date by then, so it has to be repeated after the Yes.
    approveFromList("ANI");
    approveFromList("BUDI");
    clerk.answer("Yes");
    EXPECT_EQ(clerk.answer(), "Cannot delete Approved record.");
    EXPECT_EQ(invoices(), "E1|900000");
}

TEST_F(Loans, AFormOpenedBeforeAnApprovalCannotChangeTheTerms) {
    givenLoan("E1");
    Clerk clerk{TPYLoan};
    clerk.press("Change");
    clerk.type("Loan Amount:", "9000000");
    // Written straight to the table, behind the open form. Saving must look at the stored approval
    // and not at what the form read when it opened, or 9,000,000 would replace the approved
    // 900,000.
    given("update PY_LoanApproval set Approved = 1");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("has been approved"));
    EXPECT_EQ(textOf({"select LoanAmt from PY_Loan"}), "900000");
}

/// The loan is approved and invoiced. February's payroll deducts its first instalment, 300,000, and is approved in
/// another connection, while BUDI, the loan's last approver, unapproves the loan in its form.
class LoanAgainstPayroll : public Loans {
protected:
    // The order counts: both payrolls are there before the approvals, so February picks up its
    // instalment, and BUDI approves last, so the form opens under that login. The state is checked
    // first, to prove that the races start from an unpaid loan.
    LoanAgainstPayroll() {
        givenComponent("D", 1, "ValueFormula = 98");
        givenLoan("E1");
        createPayroll(1);
        createPayroll(2);
        approveFromList("ANI");
        approveFromList("BUDI");
        EXPECT_EQ(state(), "1|1|0|300000|0");
        form.emplace(TPYLoan);
        form->press("Change");
        form->selectRow("BUDI", "Approver ID");
    }

    /// The loan's approval, its invoices, what its instalments have been paid, and February's instalment and approval.
    static std::string state() {
        return textOf({"select lent.Approved, (select count(*) from RPTransHdr where Transcode = 3), "
                       "(select coalesce(sum(Amount), 0) from RPPmtAllocation), pay.LoanInstalment, pay.Approved "
                       "from PY_Loan lent join PY_Payroll pay on pay.EmpID = lent.EmpID and pay.PmtID = 2"});
    }

    // February needs both approvers, as the loan does. The calls run on the connection passed in,
    // so that they compete with the form's own.
    static void approveFebruary(Connection& connection) {
        connection.runScript("select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 2, 'ANI');"
                             "select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 2, 'BUDI')");
    }

    // Optional because a Clerk opens its window when constructed, and this one must wait until the
    // loan is approved.
    std::optional<Clerk> form;
};

TEST_F(LoanAgainstPayroll, ApprovedFirstSettlesAnInstalmentThatKeepsTheLoanApproved) {
    // The payroll has settled 300,000 by the time the button is pressed, so the unapproval must
    // see that and leave loan and invoice as they were.
    pressAfter(*form, "Unapprove", approveFebruary);
    EXPECT_EQ(form->answer(), "Access denied !|Several payroll(s) in duedate schedule payment have been approved");
    EXPECT_EQ(state(), "1|1|300000|300000|1");
}

TEST_F(LoanAgainstPayroll, UnapprovedFirstLeavesThePayrollNothingToDeduct) {
    // The unapproval is held after its checks.
    pressBefore(*form, "Unapprove", "PY_LoanApproval", approveFebruary);
    EXPECT_FALSE(form->hasMessage());
    // February is approved after all, but with an instalment of 0: it must work from the
    // unapproved loan and not allocate money to an invoice that is gone.
    EXPECT_EQ(state(), "0|0|0|0|1");
}

} // namespace
} // namespace qarmo
