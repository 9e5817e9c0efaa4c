/*
 * Builds the tabs that show one payroll and keeps them in step with the payroll buffer. The
 * constructor prepares the lists of addition and deduction lines and the attendance entries,
 * sheet() lays them out with the summary, and follow() rereads what depends on the payroll. The
 * period and the day count that follow() stores feed methodsInUse() and the attendance limits, so
 * both answer for an earlier payroll, or for none, until it has run.
 */
#include "payroll/payroll_tabs.h"

#include "common/pay_codes.h"
#include "frame/lookup.h"
#include "pickers/period_filters.h"
#include "platform/framework/file_drop.h"
#include "platform/window/window.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/employees/PY_Employee.h"
#include "tables/organisation/PY_Grade.h"
#include "tables/organisation/PY_PaymentPoint.h"
#include "tables/organisation/PY_WorkType.h"
#include "tables/suite/KVEntity.h"
#include "tables/suite/KVSITE.h"

namespace qarmo {
namespace {

bool pays(const PY_PmtPeriod& period, PayFrequency frequency) {
    // A null flag counts as not paid, so a frequency for which there is no flag needs no case of
    // its own.
    const Int16Field* flag = frequencyFlag(period, frequency);
    return flag && *flag == 1;
}

/// A figure of attendance: days, weeks or hours, none of them below zero.
Control counted(std::string prompt, Field& field, std::string unit) {
    return entry(std::move(prompt), field).width(10).beside(label(std::move(unit))).rule(notNegative());
}

Control hours(std::string prompt, Field& field) {
    return counted(std::move(prompt), field, "Hours").picture("@n-10.2");
}

} // namespace

// Works on the entries already made for these fields, so it is called after the layout is set.
void concealWithout(const std::string& right, const std::vector<const Field*>& amounts) {
    for (const Field* amount : amounts)
        control(*amount).needs(right, Denied::Conceal);
}

void reword(const std::vector<std::pair<const Field*, std::string>>& prompts) {
    for (const auto& [field, prompt] : prompts)
        control(*field).setPrompt(prompt);
}

// Members are set up in the order of their declaration, so the references are bound before the
// lists and the attendance entries that are built from them. The live filters and the attendance
// rules capture this, which ties them to this very object: in a copied or moved PayrollTabs they
// would go on reading the old one.
PayrollTabs::PayrollTabs(PayrollTable& payroll, PayrollLineTable& lines, Codes codes, const LineOptions& lineOptions)
    : summary(payroll, lines), payroll_(payroll), lines_(lines), codes_(codes),
      additions_(linesOfKind("A", lineOptions)), deductions_(linesOfKind("D", lineOptions)),
      attendance_(attendanceFigures()) {}

ListDeclaration PayrollTabs::linesOfKind(const char* kind, const LineOptions& options) const {
    // The kind is fixed for the life of the list, whereas the live filter is a function, so that
    // it can be worked out from whichever payroll is in the buffer at the time.
    ListDeclaration list{.table = lines_,
                         .columns = {Column{"C", ADL.Calculate_}.tick(),
                                     {"No", lines_.ADNo},
                                     {"Name", ADL.ADName},
                                     {"Value", lines_.ADValue}},
                         .joins = {{ADL, lines_.ProfileID, lines_.AD_, lines_.ADNo, lines_.PmtID}},
                         .filter = equals(lines_.AD_, kind),
                         .liveFilter = [this] { return belongsTo(lines_, payroll_); }};
    // Applied last, so that a window changes a finished declaration and can place a column by its
    // position among those above.
    if (options)
        options(list);
    return list;
}

Control PayrollTabs::sheet(const Controls& moreTabs) {
    // The qualifier is needed: inside the class the plain name finds this method, not the function
    // that builds a tab sheet.
    const Control tabs = qarmo::sheet({
        tab("Payroll", {summary.controls()}),
        tab("ID && Grouping", {identity(), groupingOf(payroll_)}).readOnly(),
        tab("General", {row({payTerms(), taxTerms()})}).readOnly(),
        tab("Attendance", {attendance_}),
        tab("Addition", {additions_.panel(), summary.additions.controls()}),
        tab("Deduction", {deductions_.panel(), summary.deductions.controls()}),
    });
    for (const Control& more : moreTabs)
        tabs.add(more);
    return tabs;
}

void PayrollTabs::follow() {
    // The payroll buffer must be filled before this runs, since its period and its two frequencies
    // steer the steps below.
    period_.fetch(payroll_.PmtID);
    // Kept in a member so that the attendance rules need no database call of their own at each
    // check.
    daysPaid_ =
        callFunction<int>("PY_FiguresDayCount", payroll_.PmtID, payroll_.Pmt_PeriodType, payroll_.Pmt_PeriodTypeOS);
    summary.compute();
    additions_.reload();
    deductions_.reload();
}

// Gives none, one or two entries, with base pay always ahead of the other salary. If only the
// other salary's frequency is paid, its method stands alone at the front; if both are paid by the
// same method, that method appears twice.
std::vector<PayMethod> PayrollTabs::methodsInUse() const {
    std::vector<PayMethod> methods;
    if (pays(period_, payroll_.Pmt_PeriodType.as<PayFrequency>()))
        methods.push_back(payroll_.Pmt_Mtd.as<PayMethod>());
    if (pays(period_, payroll_.Pmt_PeriodTypeOS.as<PayFrequency>()))
        methods.push_back(payroll_.PMT_MTDOS.as<PayMethod>());
    return methods;
}

// The two builders take key and description in opposite order. Both are plain Field references, so
// a swap would compile and show the wrong column.
Control PayrollTabs::named(std::string prompt, Field& code, const Field& key, const Field& description) const {
    return codes_ == Codes::AsDropLists ? fileDrop(std::move(prompt), code, description, key)
                                        : describedCode(std::move(prompt), code, key, description);
}

// Site and entity follow the window's choice of Codes, as the grade does in payTerms(), while
// employee and payment period are shown with a description in either case.
Control PayrollTabs::identity() const {
    return group("ID", {
                           describedCode("Employee ID:", payroll_.EmpID, EMP.EmpID, EMP.EmpName),
                           describedCode("Payment Period ID:", payroll_.PmtID, PMP.PmtID, PMP.Description),
                           entry("Job Title:", payroll_.JobTitle),
                           named("Site ID:", payroll_.SiteID, KVS1.SITEID, KVS1.DESCRIPTION),
                           named("Entity ID:", payroll_.EntityID, KVE.EntityID, KVE.Description),
                       });
}

Control PayrollTabs::payTerms() const {
    return column({
        describedCode("Work Type ID:", payroll_.WorkTypeID, WRT.WorktypeID, WRT.Description),
        named("Grade ID:", payroll_.GradeID, GRD.GradeID, GRD.Description),
        describedCode("Profile ID:", payroll_.ProfileID, ADP.ProfileID, ADP.Description),
        drop("Overtime Calculation:", payroll_.OVERTIMECALC, overtimeCalculations),
        drop("Payment Method for Base Pay:", payroll_.Pmt_Mtd, payMethods),
        drop("Payment Method for Other Salary:", payroll_.PMT_MTDOS, payMethods),
        entry("Currency ID:", payroll_.Ccy),
        amountEntry("Base Pay:", payroll_.BasePay),
        amountEntry("Subs Leave Amount ( + ):", payroll_.MONTHLY_LEAVE_AMT).beside(label("/ day")),
        amountEntry("Subs Leave Amount ( - ):", payroll_.LEAVE_RED_AMT).beside(label("/ day")),
        describedCode("Payment Point:", payroll_.Pmt_PointID, PAP.Pmt_PointID, PAP.Description),
    });
}

Control PayrollTabs::taxTerms() const {
    constexpr int resigned = 0;
    return column({
        drop("Tax Method:", payroll_.TAXMTD, taxMethods),
        check("Tax benefit for Base Pay", payroll_.TAXBEN_),
        entry("Tax Group ID:", payroll_.TaxGroupID),
        entry("Special Tax Rate:", payroll_.SPECIALTAXRATE).beside(label("%")),
        option("Termination Status:", payroll_.TerminationStatus,
               {{"Active", TerminationStatus::Active}, {"Resign", resigned}}),
        entry("Dependant:", payroll_.Dependant).picture("@n3"),
        check("Married", payroll_.MARITAL_STATUS).values(MaritalStatus::Married, MaritalStatus::Single),
        check("Husband Work", payroll_.COUPSTATUS),
        check("Retired", payroll_.RETIRED_),
    });
}

Control PayrollTabs::attendanceFigures() const {
    // Both bounds are passed as functions because the rules are built in the constructor, before
    // any payroll has been followed. A plain number would fix the period's limit at the initial 0
    // days.
    const Rule withinWorkDays = noMoreThan("Work Days", [this] { return payroll_.Workdays.get(); });
    const Rule withinPeriod =
        noMoreThan([this] { return Decimal{daysPaid_}; },
                   [](const Decimal& days) { return "the " + days.text() + " days of the payment period"; });
    // The tighter bound of Work Days is named first, where a count has it.
    const auto days = [&withinPeriod](std::string prompt, Field& field, const Rule& first = {}) {
        // With Work Days at 22 in a period of 30 days, 25 days present breaks the first rule. With
        // Work Days at 35, 32 days present passes that rule and is stopped by the period's.
        const Control control = counted(std::move(prompt), field, "Days");
        if (first)
            control.rule(first);
        return control.rule(withinPeriod);
    };
    // Work Days is bound by the period alone, being itself the limit for the days present and
    // absent. Weeks and hours get no upper limit, only the rule against negative figures.
    const Controls schedule{
        hours("Normal Time Schedule:", payroll_.NORMALTIMESCH),
        hours("Normal Time:", payroll_.NormalTime),
        days("Days Present:", payroll_.Days_Present, withinWorkDays),
        days("Days Absent:", payroll_.Days_Absent, withinWorkDays),
        counted("Work Weeks:", payroll_.WORKWEEKS, "Weeks"),
        days("Work Days:", payroll_.Workdays),
        hours("Work Hours:", payroll_.WORKHOURS),
    };
    const Controls overtime{
        hours("Overtime Actual:", payroll_.Overtime_Actual),
        hours("Overtime After Rounding:", payroll_.OVERTIME_AFTROUND),
        hours("Overtime 1:", payroll_.Overtime1),
        hours("Overtime 2:", payroll_.Overtime2),
        hours("Overtime 3:", payroll_.Overtime3),
        hours("Overtime 4:", payroll_.Overtime4),
        hours("Overtime Sub Total:", payroll_.OVERTIME_ST),
    };
    const Controls lostTime{days("Late Count:", payroll_.LateCount), hours("Losttime:", payroll_.Losttime)};
    return column({row({group("Schedule", schedule), group("Overtime", overtime)}), group("Losttime", lostTime)});
}

} // namespace qarmo
