/*
 * Builds payroll test data by running SQL against the current test's database, and reads results
 * back as text for comparison. The functions keep no state of their own; what one inserts, the
 * next finds by fixed keys such as profile STD, entity MAIN or set TWO. So givenCompany() goes
 * first, then employees, components and approvers, and last the documents and payrolls that use
 * them. Functions with a `columns` argument first insert a plain row and then update it through
 * assign(), so the caller's values win over the defaults.
 */
#include "support/company.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

// Splices `columns` in as the SET list and `rows` as the WHERE condition: "TaxMtd = 2" for E1
// becomes update PY_Employee set TaxMtd = 2 where EmpID = 'E1'. Empty `columns` must send nothing,
// because an UPDATE with an empty SET list is a syntax error.
void assign(std::string_view table, const Sql& columns, const Sql& rows) {
    if (!columns.empty())
        execute({"update ? set ? where ?", Sql::name(table), columns, rows});
}

// `timesAndHours` is spliced into the select list and must supply exactly five values, in the
// order Starts, Break1, Break2, Ends, NormalTime; one more or fewer shifts the rest out of their
// columns. The select makes one row for each day 1 to 7. Days 6 and 7 match DayOff1 and DayOff2,
// and so get 2 instead of 1.5 as their first index.
void givenShift(int id, const std::string& name, const Sql& timesAndHours) {
    execute({"insert into PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2) values (?, ?, 6, 7)", id, name});
    execute({R"(
        insert into PY_Schedule (ShiftID, DayTypeID, Starts, Break1, Break2, Ends, NormalTime, Min_Ovt,
                                 Limit1, Limit2, Limit3, Index1, Index2, Index3, Index4, CompOverTime, CompLostTime)
        select ?, day, ?, 30, 1, 8, 9, case when day <= 5 then 1.5 else 2 end, 2, 2, 2, 1, 1
        from generate_series(1, 7) day)",
             id, timesAndHours});
}

} // namespace

// Month n gets accounting period 312 + n and payment period n: February is period 314 and payment
// 2, paid on 2026-02-28. Accounting and rate periods that exist already are kept. If no tax setup
// is for 2026, the one with the lowest year is moved there, so its settings carry over.
void givenCompany() {
    // The seed's years move with today's date, so 2026 may or may not be among them.
    given(R"(
        create temporary table months as
        select n, 312 + n as id, make_date(2026, n, 1) as starts,
               (make_date(2026, n, 1) + interval '1 month - 1 day')::date as ends
        from generate_series(1, 12) n;

        insert into KVXRPERIOD select id, starts, ends, 'TAX' from months on conflict do nothing;
        insert into KVPeriod (PeriodID, Description, StartDate, EndDate, MonthCode, YearID, ClosingRateID)
        select id, to_char(starts, 'FMMonth YYYY'), starts, ends, n, 2026, id from months on conflict do nothing;
        update PY_TaxSetup set YearID = 2026
        where YearID = (select min(YearID) from PY_TaxSetup) and 2026 not in (select YearID from PY_TaxSetup);
        insert into PY_PmtPeriod (PmtID, PmtDate, PeriodID, JournalDate, XRPeriod, Description,
                                  Monthly_, MDate1, MDate2)
        select n, ends, id, ends, id, to_char(starts, 'FMMonth YYYY'), 1, starts, ends from months;
        drop table months;

        insert into PY_Grade values ('G1', 'Staff');
        insert into PY_WorkType values ('STAFF', 'Office staff');
        insert into PY_GLGroup values ('STAFF', 'Staff salaries');
        insert into PY_GLGroupDtl values ('STAFF', 'MAIN', 1, 2, 3, 4, 5, 6, 7);
        insert into PY_ADProfile values ('STD', 'Standard', 160, 8, 40, 20);
        insert into PY_SecurityLvlDtl values (1, 'CLERK'), (1, 'ANI'), (1, 'BUDI') on conflict do nothing)");
}

// Adding 100 to COAID keeps the two charts parallel: MAIN's accounts 1 to 7 in group STAFF become
// 101 to 107 here. Only accounts that MAIN has at the time of the call are copied. The group's row
// needs STAFF from givenCompany().
void givenEntityNorth() {
    given(R"(insert into KVEntity (EntityID, Description) values ('NORTH', 'North estate');
             insert into GLCOA (COAID, Code, EntityID, LongDesc)
             select COAID + 100, Code, 'NORTH', LongDesc from GLCOA where EntityID = 'MAIN';
             update KVEntity set SystemErrorAcc = 110 where EntityID = 'NORTH';
             insert into PY_GLGroupDtl values ('STAFF', 'NORTH', 101, 102, 103, 104, 105, 106, 107))");
}

// The inner select names and casts the two parameters once, so that the id can serve as EmpID,
// EmpNo and part of the name. DailyRate is a twentieth of the `basePay` argument: 5,000,000 gives
// 250,000.
void givenEmployee(const std::string& id, Decimal basePay, const Sql& columns) {
    execute({R"(
        insert into PY_Employee (EmpID, EmpNo, EmpName, BasePay, DailyRate, DOB, HireDate, HireType, EntityID, SiteID,
                                 SecurityLvlID, GradeID, WorkTypeID, GLGroupID, ProfileID, Ccy, RateType, Pmt_Mtd,
                                 Pmt_MtdOS, Pmt_PeriodType, Pmt_PeriodTypeOS, TerminationStatus, TaxMtd, Gender,
                                 Marital_Status, OvertimeCalc)
        select id, id, 'Employee ' || id, pay, pay / 20, '1990-05-17', '2020-01-01', 1, 'MAIN', 'HQ',
               1, 'G1', 'STAFF', 'STAFF', 'STD', 'IDR', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
        from (select ?::text, ?::numeric) given (id, pay))",
             id, basePay});
    assign("PY_Employee", columns, {"EmpID = ?", id});
}

// The level is set after `columns` are applied, so a SecurityLvlID given there does not last.
// Several hidden employees can share level 2, as its insert skips an existing row.
void givenHiddenEmployee(const std::string& id, Decimal basePay, const Sql& columns) {
    execute("insert into PY_SecurityLvl values (2, 'Directors') on conflict do nothing");
    givenEmployee(id, basePay, columns);
    execute({"update PY_Employee set SecurityLvlID = 2 where EmpID = ?", id});
}

// Any kind other than "A" is named a deduction. The profile gets one row for each payment period
// present at the time of the call, so the periods must exist first.
void givenComponent(const std::string& kind, int number, const Sql& columns) {
    const std::string name = (kind == "A" ? "Addition " : "Deduction ") + std::to_string(number);
    execute({"insert into PY_ADName values (?, ?, ?)", kind, number, name});
    execute({R"(insert into PY_ADProfileDtl (ProfileID, AD_, ADNo, ADName, PmtID, Print_, Calculate_)
                select 'STD', ?, ?, ?, PmtID, 1, 1 from PY_PmtPeriod)",
             kind, number, name});
    // No PmtID in the condition: the assignments reach the component's rows in all periods.
    assign("PY_ADProfileDtl", columns, {"AD_ = ? and ADNo = ?", kind, number});
}

void givenPaymentLine(const std::string& employee, const Sql& columns) {
    const int number = selectValue<int>({"select max(BankNo) from PY_EmpBank where EmpID = ?", employee}) + 1;
    execute({R"(insert into PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankName, BankAccountNo)
                values (?, ?, 2, 'BANK', 'Company bank', ?))",
             employee, number, "100" + std::to_string(number)});
    // Limited to the new number, so the employee's earlier lines stay as they are.
    assign("PY_EmpBank", columns, {"EmpID = ? and BankNo = ?", employee, number});
}

// Nine hours less the one-hour break make the 8 normal hours.
void givenDayShift() {
    givenShift(1, "Day", {"'08:00', '12:00', '13:00', '17:00', 8"});
}

// Ends is earlier than Starts because the shift runs past midnight: eight hours less the break
// leave 7.
void givenNightShift() {
    givenShift(2, "Night", {"'22:00', '02:00', '03:00', '06:00', 7"});
}

// The join pairs each of the set's four kinds with both approvers, eight rows in all, and n fills
// both the second and the last column. Only level 1 is pointed at the set, so employees of
// givenHiddenEmployee() are not under it.
void givenTwoApprovers(const Sql& columns) {
    given(R"(
        insert into KVApprovalSet values ('TWO', 'Two approvers');
        insert into KVAPPROVALSETDTL (ApprovalSetDtlID, AppSetID, Kind, Sequential)
        values (1, 'TWO', PY_ApprovalCodePayroll(), 1), (2, 'TWO', PY_ApprovalCodeADPayroll(), 1),
               (3, 'TWO', PY_ApprovalCodeLeave(), 1), (4, 'TWO', PY_ApprovalCodeLoan(), 1);
        insert into KVApprovalSetApprover
        select ApprovalSetDtlID, n, name, n from KVAPPROVALSETDTL, (values (1, 'ANI'), (2, 'BUDI')) approver (n, name)
        where AppSetID = 'TWO';
        update PY_SecurityLvl set AppSetID = 'TWO' where ID = 1)");
    assign("KVAPPROVALSETDTL", columns, "AppSetID = 'TWO'");
}

// Replaces the setting instead of adding a second row. Names are compared without regard to case,
// so a row spelled differently goes too.
void givenSetting(const std::string& name, const std::string& value) {
    execute({"delete from KVCONFIG where lower(ConfigName) = lower(?)", name});
    execute({"insert into KVCONFIG values (?, 'G', 'G', ?)", name, value});
}

void createPayroll(int period) {
    callRoutine("py_createpayroll", period, 0);
}

// The logins follow the group order of set TWO. The call names only site HQ and entity MAIN, where
// givenEmployee() puts people unless `columns` say otherwise.
void approvePayroll(int period) {
    for (const char* login : {"ANI", "BUDI"})
        execute({"select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', ?, ?)", period, login});
}

// The trigger is off for this one update only; later closings meet it again.
void givenClosedAsOfOld(int period) {
    execute({"alter table PY_PmtPeriod disable trigger close_only_approved"});
    execute({"update PY_PmtPeriod set Closed_ = 1 where PmtID = ?", period});
    execute({"alter table PY_PmtPeriod enable trigger close_only_approved"});
}

// The approver set is in place before the first document asks for its approval.
void givenDocumentsOfEveryKind() {
    givenTwoApprovers("GroupApproval = 1");
    givenEmployee("E1", 4'000'000);
    givenEmployee("E2", 5'000'000);
    given(R"(insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('E1', 1, 'IDR');
             call PY_CreateADPayrollApproval('E1', 1);
             insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate)
             values ('LV1', 'E1', 313, 2, '2026-01-05');
             call PY_CreateLeaveApproval('E1', 'LV1');
             insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, LoanAmt, InterestAmt, Inst_Times, First_Inst_Date)
             values ('E2', 1, '2026-01-10', 313, 1000000, 0, 2, '2026-02-25');
             call PY_CreateLoanApproval('E2', 1))");
    // Comes last, when both employees exist.
    createPayroll(1);
}

// The format call writes the arguments into the SQL text itself, {0} being the employee and {1}
// the leave number, so neither may contain a quote. The days must be valid in January, as
// make_date raises an error for others. The payroll is created for this employee alone, not for
// the whole period as createPayroll() does.
void givenDocumentsOf(const std::string& employee, const std::string& leave, int leaveDay, int loanDay) {
    given(fmt::format(R"(
        call PY_CreatePayrollEmp(1, 313, '{0}');
        insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('{0}', 1, 'IDR');
        insert into PY_ADPayrollDtl (EmpID, PmtID, AD_, ADNo, Amount_) values ('{0}', 1, 'A', 1, 100000);
        call PY_CreateADPayrollApproval('{0}', 1);
        insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate)
        values ('{1}', '{0}', 313, 2, make_date(2026, 1, {2}));
        call PY_CreateLeaveApproval('{0}', '{1}');
        insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, InterestAmt, Inst_Times,
                             First_Inst_Date)
        values ('{0}', 1, make_date(2026, 1, {3}), 313, 313, 1000000, 0, 2, '2026-02-25');
        call PY_CreateLoanApproval('{0}', 1))",
                      employee, leave, leaveDay, loanDay)
              .c_str());
}

// Compares the stored AwaitsEarlierGroup with a fresh answer: a row counts as waiting when it is
// unapproved and the turn routine returns 0. Rows where both say no are dropped, and agreement on
// yes adds no mark. Leave is looked up by document number through a routine of its own, the other
// kinds by employee and payment period. The period is not printed, so one employee's rows from two
// periods look alike.
std::string rowsAwaitingEarlierGroups() {
    return textOf(R"(
        with approver (kind, document, login, kept, computed) as (
            select PY_ApprovalCodePayroll(), EmpID, ApproverID, AwaitsEarlierGroup,
                   Approved = 0 and KV_AllowedToApprove(EmpID, PmtID, PY_ApprovalCodePayroll(), ApproverNo, GroupNo) = 0
            from PY_PayrollApproval
            union all
            select PY_ApprovalCodeADPayroll(), EmpID, ApproverID, AwaitsEarlierGroup,
                   Approved = 0 and KV_AllowedToApprove(EmpID, PmtID, PY_ApprovalCodeADPayroll(), ApproverNo, GroupNo) = 0
            from PY_ADPayrollApproval
            union all
            select PY_ApprovalCodeLoan(), EmpID, ApproverID, AwaitsEarlierGroup,
                   Approved = 0 and KV_AllowedToApprove(EmpID, PmtID, PY_ApprovalCodeLoan(), ApproverNo, GroupNo) = 0
            from PY_LoanApproval
            union all
            select PY_ApprovalCodeLeave(), DocNo, ApproverID, AwaitsEarlierGroup,
                   Approved = 0 and PY_KV_AllowedToApprove(DocNo, PY_ApprovalCodeLeave(), ApproverNo, GroupNo) = 0
            from PY_LeaveApproval)
        select string_agg(concat_ws(' ', kind, document, login)
                          || case when kept = computed then '' when kept then ' (kept awaiting)' else ' (not kept)' end,
                          ', ' order by kind, document, login)
        from approver where kept or computed)");
}

// `columns` is spliced in as the select list here, not as assignments.
std::string payrollOf(const std::string& employee, int period, const Sql& columns) {
    return textOf({"select ? from PY_Payroll where EmpID = ? and PmtID = ?", columns, employee, period});
}

// trim_scale drops trailing zeros, so 250000.00 reads 250000, and the fixed order keeps the text
// stable for comparison.
std::string linesOf(const std::string& employee, int period) {
    return textOf({R"(select string_agg(AD_ || ADNo || ' ' || trim_scale(ADValue), ', ' order by AD_, ADNo)
                      from PY_PayrollDtl where EmpID = ? and PmtID = ?)",
                   employee, period});
}

} // namespace qarmo
