/*
 * Lists the loans of the current period for editing and approval, and shows the instalment
 * schedule and the repayments of one loan. The schedule and the payments find the loan's invoice
 * through LoanNo in the shared PYL buffer, so the loan must be there before either list opens. The
 * loan form opens both with its buttons.
 */
#include "approval/list_approval.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "leave_loans/approval_rules.h"
#include "leave_loans/leave_loans.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/suite/RPPMTSCH.h"
#include "tables/suite/RPPmtAllocation.h"
#include "tables/suite/RPTransHdr.h"

namespace qarmo {
namespace {

class LoanList : public ListWindow {
public:
    LoanList()
        : ListWindow{"Loan",
                     {.table = PYL,
                      .columns = {Column{"A", PYL.Approved}.tick(),
                                  {"Employee ID", PYL.EmpID},
                                  {"Payment ID", PYL.PmtID},
                                  {"Date", PYL.TrDate},
                                  {"Loan Amount", PYL.LoanAmt},
                                  {"Interest Amount", PYL.InterestAmt},
                                  {"Grand Total", PYL.GrandTotal},
                                  {"Outstanding Amount", PYL.OutstandingAmt}},
                      .joins = {{EMP, PYL.EmpID}},
                      .filter = equals(PYL.PeriodID, Glo.CurrentPeriod) && visibleEmployees(),
                      .keepsSnapshot = true,
                      .form = approvingForm(FPYLoan),
                      .buttons = {"&Insert", "&Change", "&Delete"}}} {
        setContent({.buttons = {approval_.button()}});
    }

private:
    // Works on the list of the base class, which is built before this member.
    ListApproval approval_{list, loanApproval()};
};

/// The two columns name the invoice of the loan in its buffer. A loan without a number has none, though another
/// transaction may lack a number too.
Sql ofLoansInvoice(const Field& site, const Field& invoice) {
    // Site and Sys are compared as a pair, because the invoice is identified by both. The test on
    // TrNo keeps an empty loan number from matching transactions without one.
    return {"(?, ?) in (select SiteID, Sys from RPTransHdr where TrNo = ? and TrNo <> '')", storedColumn(site),
            storedColumn(invoice), PYL.LoanNo};
}

/// The allocation in the buffer is a part of an instalment that a loan payment has settled: not one of a voided
/// payment, nor of another transaction.
Sql isRepayment() {
    // These four columns together pick out a single allocation, so a payment that settles several
    // instalments is judged part by part.
    return {"(?, ?, ?, ?) in (select SiteID, CATRSys, CA_DetSys, No_ from PY_LoanRepaid())", storedColumn(PMA.SiteID),
            storedColumn(PMA.CATRSys), storedColumn(PMA.CA_DetSys), storedColumn(PMA.No_)};
}

} // namespace

void TPYLoan() {
    runWindow<LoanList>({"TPYLoan", "Error on TPYLoan - "});
}

void TPYScheduleLoan() {
    runList("TPYScheduleLoan", "Schedule Loan",
            {.table = RPP,
             .columns = {{"No", RPP.No_, "@n-7"},
                         {"Due Date", RPP.DueDate},
                         {"Loan Amount", RPP.PrincipalAmt},
                         {"Interest Amount", RPP.InterestAmt},
                         {"Amount", RPP.Amount}},
             .filter = ofLoansInvoice(RPP.SiteID, RPP.Sys),
             .sortDrop = false});
}

// An allocation points two ways: SchSiteID and SchSys name the invoice being paid, while SiteID
// and CATRSys name the paying transaction, which the join reads for its payment ID. The first
// condition keeps to this loan, the second to settled loan payments; dropping either would show
// foreign or voided amounts.
void TPYPaymentLoan() {
    runList("TPYPaymentLoan", "Payment Loan",
            {.table = PMA,
             .columns = {{"No", PMA.SchNo_, "@n-7"},
                         {"Payment ID", RPT.TrManualRef2, "@s12"},
                         {"Date Allocated", PMA.DateAllocated},
                         {"Loan Amount", PMA.PrincipalAmt},
                         {"Interest Amount", PMA.InterestAmt},
                         {"Amount", PMA.Amount}},
             .joins = {{RPT, PMA.SiteID, PMA.CATRSys}},
             .filter = ofLoansInvoice(PMA.SchSiteID, PMA.SchSys) && isRepayment(),
             .sortDrop = false});
}

} // namespace qarmo
