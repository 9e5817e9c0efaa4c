/*
 * Supplies what is needed to call the library's procedures one after another: rows for the table
 * buffers, fitting arguments, the list of procedures from a file, a company with work under way,
 * and a check of its books. Rows travel as snapshots, matched to allTables() by position alone.
 * The buffers and Glo are global, so order counts: a call first restores the rows and only then
 * reads its arguments from them.
 */
#include "support/all_procedures.h"

#include "library/library.h"
#include "library/sample.h"
#include "pickers/pickers.h"
#include "platform/database/resources.h"
#include "tables/all_tables.h"

#include <sstream>

namespace qarmo {
namespace {

// The arguments are read from the buffers at the moment of the call, which is why the map is built
// anew each time. Restore the rows first.
std::vector<Value> argumentsOf(const std::string& name) {
    // Gathers fields of different types into one list of plain values.
    const auto all = [](const auto&... arguments) {
        return std::vector<Value>{static_cast<const Value&>(arguments)...};
    };
    const Value one = 1;
    const std::map<std::string, std::vector<Value>> arguments{
        {"DPYCopySecurityLvlDtl", all(SCL.ID)},
        {"FPYEmpGroup", all(SET.GROUP1NAME, one)},
        {"TPYKVReport", {"PY", "S"}},
        {"FPYPayroll", {1}},
        {"FPYCalculator", all(PYT3.SessionID, PYT3.EmpID, PYT3.PmtID, PYT3.BasePay)},
        {"PY_Post", all(PMP.PmtID)},
        {"PY_ChangePeriod", {"PY"}},
        {"TPYEmpCC", all(EMP.EmpID, one)},
        {"FPYEmpCC", all(ECC.EmpID, ECC.CCNo)},
        {"TPYRollingSheetEmp", all(one, PYRol.SessionID)},
        {"TPYRollingSheetProcess", all(one, PYRol.SessionID)},
        {"TPYNewGroup", all(PYNEG.SessionID)},
        {"FPYADProfileDtl", all(ADL.PmtID)},
        {"FPYCopyProfileDtl", all(PMP.PmtID, ADP.ProfileID)},
        {"FPYUserEntry", all(PAPY.EmpID, PAPY.PmtID)},
        {"FPYAnnBonus", all(PAPY.EmpID, PAPY.PmtID)},
        {"FPYADPayroll2", all(PAPY2.PmtID, PAPY2.AD_, PAPY2.ADNo, PAPY2.ProfileID)},
        {"FPYBackPay", all(BPH.EmpID, BPH.PmtID)},
        {"TPYSummAtt", all(PYSA.SessionID, PYSA.EmpID)},
        {"PYSelectEmpPerType", {1}},
        {"SelectPYPaymentPeriodLoan", all(one, one, PMP.PmtDate)},
    };
    // Names that begin with FPYEmpGroup share one entry. A name without an entry makes at() throw
    // std::out_of_range, so a new procedure that takes parameters needs a line above.
    return arguments.at(name.starts_with("FPYEmpGroup") ? "FPYEmpGroup" : name);
}

// Compared as a whole with the first line of the file. Its order is that of the cells in line()
// and in listedProcedures(); change the three together.
const std::string listHeader = "procedure\texport\talias\tkind\twindow\taccess_key\trights";

} // namespace

std::vector<Table::Snapshot> typicalRows() {
    // Gives each buffer whatever row its table has to offer. The fetches below then replace those
    // that must belong together.
    for (Table* table : allTables())
        table->fetchWhere({});
    // Must come first, since the next four take their period from PMP. The employee in turn comes
    // from the payroll row just found.
    PMP.fetch(Glo.CurrentPmt);
    PYR.fetchWhere(equals(PYR.PmtID, PMP.PmtID));
    PYD.fetchWhere(equals(PYD.PmtID, PMP.PmtID));
    PBD.fetchWhere(equals(PBD.PmtID, PMP.PmtID));
    ADL.fetchWhere(equals(ADL.PmtID, PMP.PmtID));
    EMP.fetch(PYR.EmpID);
    std::vector<Table::Snapshot> rows;
    // Only now, with the buffers settled, are they copied, in the order that readAgain() and
    // call() count on.
    for (const Table* table : allTables())
        rows.push_back(table->snapshot());
    return rows;
}

// Expects one snapshot for each table, in the order of allTables(); the iterator is not checked
// against the end. The global buffers are left holding the reread rows.
std::vector<Table::Snapshot> readAgain(const std::vector<Table::Snapshot>& rows) {
    std::vector<Table::Snapshot> again;
    auto row = rows.begin();
    for (Table* table : allTables()) {
        table->restore(*row++);
        // A buffer that was not loaded has no stored row to read again, so its snapshot goes back
        // as it was.
        if (table->isLoaded())
            table->reread();
        again.push_back(table->snapshot());
    }
    return again;
}

std::string ListedProcedure::line() const {
    std::string line;
    for (const std::string& cell :
         {name, exportName, alias, kind, std::string{hasWindow ? "yes" : "no"}, accessKey, rights})
        line += (line.empty() ? "" : "\t") + (cell.empty() ? "-" : cell);
    return line;
}

// Takes rows made by typicalRows() or readAgain(). When the library has no such export, the
// assertion fails the test and returns without a call.
void ListedProcedure::call(const std::vector<Table::Snapshot>& rows) const {
    const Export* procedure = QARMO::find(exportName);
    ASSERT_TRUE(procedure) << exportName;
    auto row = rows.begin();
    for (Table* table : allTables())
        table->restore(*row++);
    // Set after the rows are restored, because the date comes from the period now in the buffer.
    PickerGlo = {.ADPro = "A", .ADAD = "D", .BPDate = PMP.PmtDate};
    const Request request = kind == "form" ? Request::Change : kind == "picker" ? Request::Select : Request::None;
    // Procedures without parameters skip the lookup, which would throw for a name that has no
    // entry.
    callWith(request, procedure->call, procedure->parameterCount == 0 ? std::vector<Value>{} : argumentsOf(name));
}

std::filesystem::path projectFolder() {
    // Links are resolved before the step up, so the parent is that of the real database folder.
    return canonical(resource("database")).parent_path();
}

const std::vector<ListedProcedure>& listedProcedures() {
    // The file is read once, at the first call. If reading throws, nothing is kept and the next
    // call tries again.
    static const auto all = [] {
        const std::filesystem::path path = projectFolder() / "tests/library/procedures.tsv";
        std::istringstream lines{readFile(path)};
        std::string text;
        std::getline(lines, text);
        if (text != listHeader)
            throw std::runtime_error{path.string() + ": the header is not \"" + listHeader + "\""};
        std::vector<ListedProcedure> listed;
        for (int number = 2; std::getline(lines, text); ++number) {
            std::vector<std::string> cells;
            std::istringstream line{text};
            // getline() yields no cell after a final tab: "a", tab, "b", tab gives two cells, not
            // three. An empty last column must therefore be written as "-", or the line has six
            // cells and is refused.
            for (std::string cell; std::getline(line, cell, '\t');)
                cells.push_back(cell == "-" ? "" : cell);
            if (cells.size() != 7 || (cells[4] != "yes" && cells[4] != "no"))
                throw std::runtime_error{path.string() + ":" + std::to_string(number) + ": not a line of the list"};
            listed.push_back({.name = cells[0],
                              .exportName = cells[1],
                              .alias = cells[2],
                              .kind = cells[3],
                              .hasWindow = cells[4] == "yes",
                              .accessKey = cells[5],
                              .rights = cells[6]});
        }
        return listed;
    }();
    return all;
}

BusyCompanyTest::BusyCompanyTest() {
    installSampleCompany("not asked for");
    Glo.CurrentLogin = "ANI";
    // Back pay needs a month before this one, so in January the company is a month ahead.
    Glo.CurrentPmt = static_cast<std::int16_t>(std::max(Date::today().month(), 2));
    // Finds the period that starts on the first of the chosen month. In January that is 1
    // February, as the month is never below 2.
    Glo.CurrentPeriod = selectValue<int>(
        {"select PeriodID from KVPeriod where StartDate = ?", Date{Date::today().year(), Glo.CurrentPmt.get(), 1}});
    // The script works out the month by the same rule as Glo.CurrentPmt above, and the two have to
    // agree. The steps build on each other: last month's payroll is created, approved under two
    // logins and posted before this month's is created, and back pay then spans both months. This
    // month's payroll is neither approved nor posted here.
    given(R"(
        update SEC_User set Level = 3 where LoginID = 'ANI';
        call PY_EnrolSupervisor('ANI');
        do $$
        declare
            month integer := greatest(extract(month from current_date), 2);
            period PY_PmtPeriod := (select p from PY_PmtPeriod p where PmtID = month);
        begin
            call py_createpayroll(month - 1, 0);
            perform PY_PY_ApproveAll('', '~', '', '~', month - 1, 'ANI');
            perform PY_PY_ApproveAll('', '~', '', '~', month - 1, 'BUDI');
            call PY_Posting(month - 1, 'PAYROLL', 'HQ', 'MAIN');
            call py_createpayroll(month, 0);
            call PY_PBackPay(1, 0, 0, 'E00004', 'E00004', month - 1, month, period.XRPeriod, 'IDR', 'IDR', '',
                             'A', 0, 7000000, 0, 0, PY_WholeCompany());
            call PY_CalculatorPayroll(1, 'E00004', month, 8000000, 'STAFF');
            call PY_CreateEmp2Rolling(1, 'FIN', 'SALES', 1, 'ANI', '', '~', '', '~');
            call PY_CreateSummAtt(1, 'E00009', period.MDate2 + 1, period.MDate2 + 7);
            call PY_CreateF1721_A1All(extract(year from current_date)::integer, PY_ModeCreate());
            call PY_CreateF1721(extract(year from current_date)::integer, PY_ModeRecalculate());
        end $$;
        update PY_Emp2Rolling set Process_ = 1)");
}

// Each part of the union states one rule and returns the rows that break it, so an empty text
// means that none was found. Net pay, for example: base pay 1000, an allowance of 200, a deduction
// of 50 and tax of 100 must give 1050. If 1000 of that is paid, 300 in cash, the transfers must
// come to 700.
std::string faultsInTheBooks() {
    // A sum over no rows is null, and a comparison with null is not true, so without coalesce a
    // payroll that lacks lines or transfers would slip through. The full join does the like for
    // leave: it keeps a balance without documents and documents without a balance.
    return textOf(R"(
        select format('The payroll of %s in period %s does not add up', EmpID, PmtID)
        from PY_Payroll pay,
             lateral (select coalesce(sum(case AD_ when 'A' then ADValue else -ADValue end), 0)
                      from PY_PayrollDtl line join PY_ADProfileDtl using (ProfileID, AD_, ADNo, PmtID)
                      where (line.EmpID, line.PmtID) = (pay.EmpID, pay.PmtID) and Calculate_ = 1) lines (total),
             lateral (select coalesce(sum(Amount), 0) from PY_PayrollBankDtl line
                      where (line.EmpID, line.PmtID) = (pay.EmpID, pay.PmtID)) transfers (total)
        where NetPay <> ActualBasePay + Arrears + BonusPaidAlone + lines.total + TaxBenefit - TaxAmt + Loan + RoundOff
           or Paid > NetPay or Cash_Pmt > Paid or transfers.total <> Paid - Cash_Pmt
        union all
        select format('The payroll of %s in period %s is posted apart from its period', EmpID, PmtID)
        from PY_Payroll pay join PY_PmtPeriod period using (PmtID)
        where pay.Posted <> period.Posted_ or (pay.Posted = 1 and pay.Approved = 0)
        union all
        select format('Journal %s does not balance', JournalNo)
        from GLTRDtl group by JournalNo having sum(Debit) <> sum(Credit)
        union all
        select format('The loan of %s in period %s is not its schedule less its payments', EmpID, PmtID)
        from PY_Loan loan join RPTransHdr invoice on invoice.TrNo = loan.LoanNo and invoice.CustID = loan.EmpID
        where loan.OutstandingAmt <> (select sum(Amount) from RPPMTSCH where (SiteID, Sys) = (invoice.SiteID, invoice.Sys))
                                   - (select coalesce(sum(Amount), 0) from PY_LoanRepaid()
                                      where (SchSiteID, SchSys) = (invoice.SiteID, invoice.Sys))
        union all
        select format('The leave balance of %s in period %s is not that of the approved documents', EmpID, PeriodID)
        from PY_EmpBalance balance
        full join (select EmpID, PeriodID,
                          sum(case Transcode when 1 then -LeaveProposed when 5 then -LeaveDays else LeaveDays end) days
                   from PY_Leave where Approved = 1 group by 1, 2) documents using (EmpID, PeriodID)
        where coalesce(Leave_Begin - Leave_Carried + Leave_Accrued - Leave_Taken, 0) <> coalesce(days, 0))");
}

} // namespace qarmo
