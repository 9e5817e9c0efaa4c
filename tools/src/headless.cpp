// Plays this month's payroll of the sample company through the real windows. See ./run --headless.

#include "host/session.h"
#include "platform/database/database.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/paper.h"
#include "platform/tenvi/session.h"
#include "platform/values/picture.h"
#include "player.h"

#include <fmt/format.h>
#include <iostream>

namespace {

using namespace qarmo;
using Folder = std::filesystem::path;

// Every figure in the report goes through here, including the number of employees, so the columns
// of both tables share one format.
std::string rupiah(const Value& amount) {
    return Picture{"@n-19b"}.format(amount);
}

// A failed check ends the whole run: the exception leaves whichever step is under way and reaches
// main, which prints the failure and returns EXIT_FAILURE.
void check(bool holds, const std::string& failure) {
    if (!holds)
        throw std::runtime_error{failure};
}

// Reads the period anew at each call, so the name follows whatever period Glo holds at that
// moment. The text must equal both a choice of the drop in chooseMonth and a cell of the list in
// post, because Player compares them whole.
std::string thisMonth() {
    return selectValue<std::string>({"select Description from PY_PmtPeriod where PeriodID = ?", Glo.CurrentPeriod});
}

// Each step below builds a Player of its own with a new session, so each calls this before it
// opens anything else.
void chooseMonth(Player& user) {
    user.open("ChangePmtPeriod");
    user.choose("Current Payment Period:", thisMonth());
    user.press("OK");
}

// The payroll has to be made by FCreatePayroll before TPYPayroll is opened to show it. The form
// opened by Change is only pictured: no button in it is pressed before the clerk goes out of
// scope.
void create(const Folder& folder) {
    Player clerk{"CLERK"};
    chooseMonth(clerk);
    clerk.open("TPYEmployee");
    clerk.savePicture(folder / "1-employees.png");
    clerk.press("Exit");
    clerk.open("FCreatePayroll");
    clerk.press("OK");
    clerk.open("TPYPayroll");
    clerk.savePicture(folder / "2-payroll.png");
    clerk.toolbar(Action::Change);
    clerk.savePicture(folder / "3-payroll-form.png");
}

// Runs once for each approver, with the same picture name. The second run replaces the first
// picture, so the one that stays was taken after the first approver had pressed Approve All and
// before the second did.
void approve(const std::string& login, const Folder& folder) {
    Player approver{login};
    chooseMonth(approver);
    approver.open("TPYApproval");
    approver.openTab("Payroll");
    approver.savePicture(folder / "4-approval.png");
    approver.press("Approve All");
}

// The document is read from the preview in front, so both presses have to come before it. Player
// waits after each one, which is why no wait is needed here.
void printSlips(const Folder& folder) {
    Player clerk{"CLERK"};
    chooseMonth(clerk);
    clerk.open("TPYPayroll");
    clerk.press("Print By Group");
    clerk.press("Print");
    clerk.savePicture(folder / "5-slips.png");
    qt::writePdf(*clerk.document(), folder / "slips.pdf");
    // One sheet is expected for each row, so 12 payrolls need 12 sheets. The count covers the
    // whole table and not just this month, so the run relies on a database that holds no other
    // payroll.
    check(std::ssize(clerk.document()->sheets) == selectValue<int>({"select count(*) from PY_Payroll"}),
          "Not every payroll has its slip.");
}

// Comes after both approvals and the slips. The row is found by the name of the month, and the row
// that is selected is the one Post works on.
void post(const Folder& folder) {
    Player clerk{"CLERK"};
    chooseMonth(clerk);
    clerk.open("TPYPaymentPeriod");
    clerk.selectRow(thisMonth());
    clerk.press("Post");
    clerk.choose("Batch ID:", "Payroll");
    clerk.press("OK");
    clerk.savePicture(folder / "6-posted.png");
}

void printTotals() {
    // The column names of the query are the printed labels, and the leading blanks of the last two
    // indent them below the net pay. What is not cash counts as transfer: 5,000,000 paid with
    // 1,000,000 in cash leaves 4,000,000. Without a group by, the query yields exactly one row,
    // even from an empty table, so rows.at(0) exists.
    const Result totals = connection().send(R"(
        select count(*) as "Employees", sum(ActualBasePay) as "Base pay", sum(TaxBenefit) as "Tax benefit",
               sum(TaxAmt) as "Income tax", sum(RoundOff) as "Rounding", sum(NetPay) as "Net pay",
               sum(Cash_Pmt) as "  in cash", sum(Paid - Cash_Pmt) as "  by transfer"
        from PY_Payroll)");
    fmt::print("Payroll of {}\n", host::paymentPeriodText());
    for (std::size_t column = 0; column < totals.columns.size(); ++column)
        fmt::print("  {:<16}{:>14}\n", totals.columns[column], rupiah(totals.rows.at(0)[column]));
}

void printJournal() {
    // The widths are minimums: a longer text is not cut but pushes the amounts of its line to the
    // right.
    const auto printLine = [](const std::string& text, const std::string& debit, const std::string& credit) {
        fmt::print("  {:<64}{:>14}{:>14}\n", text, debit, credit);
    };
    // Neither the header nor the lines are filtered by journal, so this relies on the database
    // holding just the one that was posted.
    fmt::print("\nJournal {}\n", selectValue<std::string>({"select JournalNo from GLTRHdr"}));
    printLine("", "Debit", "Credit");
    for (const Row& line :
         selectRows("select format('%s %-28s %-4s %s', Code, LongDesc, CCID, Description), Debit, Credit "
                    "from GLTRDtl join GLCOA using (COAID) order by LineNo"))
        printLine(line[0].text(), rupiah(line[1]), rupiah(line[2]));
    const Row total = selectRows("select sum(Debit), sum(Credit) from GLTRDtl").at(0);
    printLine("Total", rupiah(total[0]), rupiah(total[1]));
    // Sums over no lines are null, so the null test keeps an empty journal from passing as a
    // balanced one.
    check(!total[0].isNull() && total[0] == total[1], "The journal does not balance.");
}

// Payables grow on the credit side, hence credit minus debit: net pay of 900 and tax of 100 need a
// surplus of 900 on the salary accounts and 100 on the tax accounts. Selecting the accounts with
// "in" counts a line once even when several groups share its account; a join would count it once
// for each group.
void checkJournalAgainstPayroll() {
    check(selectValue<bool>({R"(
              select bool_and(Posted = 1)
                 and sum(NetPay) = (select sum(Credit - Debit) from GLTRDtl
                                    where COAID in (select SalaryPayableAcc from PY_GLGroupDtl))
                 and sum(TaxAmt) = (select sum(Credit - Debit) from GLTRDtl
                                    where COAID in (select IncomeTaxPayable from PY_GLGroupDtl))
              from PY_Payroll)"}),
          "The journal does not agree with the payroll.");
}

} // namespace

int main(int count, char** arguments) try {
    check(count == 2, "A folder for the slips and the pictures is needed.");
    const Folder folder = arguments[1];
    create_directories(folder);
    // Has to come before the first Player, whose frame is made of widgets.
    qt::startOffscreen();

    // Each step works on what the one before left in the database, so the order is fixed.
    create(folder);
    approve("ANI", folder);
    approve("BUDI", folder);
    printSlips(folder);
    post(folder);

    printTotals();
    printJournal();
    checkJournalAgainstPayroll();
    fmt::print("\nThe slips and pictures of the windows are in {}\n", folder.string());
} catch (const std::exception& error) {
    std::cerr << "headless: " << error.what() << '\n';
    return EXIT_FAILURE;
} catch (const qarmo::ServerUnreachable& unreachable) {
    std::cerr << "headless: " << unreachable.what() << '\n';
    return EXIT_FAILURE;
}
