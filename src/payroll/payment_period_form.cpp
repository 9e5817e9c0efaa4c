/*
 * Edits one payment period in the shared PMP buffer: its payment date, accounting period, rate,
 * the days it pays for each frequency, its bonus settings and its closing. Handlers check each
 * field as it is accepted and may clear fields that depend on it; takeOk then checks the whole
 * period before anything is saved. Once a stored period has payroll, opening locks the dates and
 * the rate that the payroll was worked out with. A refusal by the database to close the period
 * travels from save to takeOk as ClosingRefused.
 */
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "payroll/payroll.h"
#include "pickers/pickers.h"
#include "tables/employees/codes.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/payroll/codes.h"
#include "tables/routine_codes.h"
#include "tables/suite/KVPeriod.h"
#include "tables/suite/KVXRPERIOD.h"

#include <algorithm>
#include <fmt/format.h>

namespace qarmo {
namespace {

/// The days for which the period pays one frequency. The daily range has one date for both ends.
struct PayRange {
    PayFrequency frequency;
    // References into the PMP buffer, not copies: clearing a date through a range clears the field
    // that the form shows and saves.
    Int16Field& paid;
    DateField& first;
    DateField& last;
    const char* caption;
    const char* nameInRefusal;
    const char* nameInQuestion;

    [[nodiscard]] bool isOneDay() const { return frequency == PayFrequency::Daily; }
    [[nodiscard]] bool isEntered() const { return paid == 1 && !first.empty() && !last.empty(); }
};

std::vector<PayRange> payRanges() {
    return {{PayFrequency::Monthly, PMP.Monthly_, PMP.MDate1, PMP.MDate2, "Monthly", "Monthly", "Monthly"},
            {PayFrequency::Biweekly, PMP.BiWeekly_, PMP.BDate1, PMP.BDate2, "Bi Weekly", "BiWeekly", "Biweekly"},
            {PayFrequency::Weekly, PMP.Weekly_, PMP.WDate1, PMP.WDate2, "Weekly", "Weekly", "Weekly"},
            {PayFrequency::Daily, PMP.Daily_, PMP.DDate, PMP.DDate, "Daily", "Daily", "Daily"}};
}

// Both ends count: from the 1st to the 15th gives 15 - 1 + 1 = 15 Days. A daily range has the same
// field at both ends and so gives 1.
std::string lengthOf(const PayRange& range) {
    if (!range.isEntered())
        return range.isOneDay() ? "__ Day" : "__ Days";
    return fmt::format("{} Days", range.last.get().number() - range.first.get().number() + 1);
}

bool runsForward(const PayRange& range) {
    // A range that is not fully entered passes, so the clerk may fill in the box and the dates in
    // any order. The comparison is strict: a range from the 5th to the 5th is refused.
    if (range.isOneDay() || !range.isEntered() || range.first.get() < range.last.get())
        return true;
    range.last.clear();
    return refuse(control(range.last), "`From Date` must be earlier than `To Date`", "Warning!");
}

// The daily range hands the routine an empty last date. A result of 0 means no overlap; any other
// number is shown in the refusal as the period in conflict.
bool overlapsNoOther(const PayRange& range) {
    const Date last = range.isOneDay() ? Date{} : range.last.get();
    const int other = callFunction<int>("PY_CheckPmtPeriod", range.first, last, range.frequency, PMP.PmtID);
    return other == 0 ||
           refuse(control(range.last),
                  fmt::format("{} Date overlapping with another payment period ({})", range.nameInRefusal, other),
                  "Information", Icon::Exclamation);
}

/// Paying days in advance is allowed, but is more often a slip.
bool endsAsMeant(const PayRange& range) {
    if (range.isOneDay() || range.last.get() <= PMP.PmtDate.get() ||
        !confirm(fmt::format("`{0} Date` greater than `Payment Date`. Do you want to change `{0} Date`?",
                             range.nameInQuestion),
                 "Information", Icon::Information, Answer::Yes))
        return true;
    // Answering Yes keeps the form open at the last date, which is not cleared. With a payment
    // date of the 15th, a range ending on the 15th passes unasked and one ending on the 20th
    // brings the question.
    control(range.last).focus();
    return false;
}

// The handlers keep a reference to the range, so it must stay in place for as long as they can
// run. The form passes elements of its own constant ranges_, which never move.
Control rangeDates(const PayRange& range) {
    const Handler accept = [&range] { runsForward(range); };
    const Control dates = entry(range.isOneDay() ? "Date:" : "From Date:", range.first).required().onAccept(accept);
    if (!range.isOneDay())
        dates.beside(entry("To", range.last).required().onAccept(accept));
    return dates.beside(display("", [&range] { return lengthOf(range); }).width(9)).enabledWhen([&range] {
        return range.paid == 1;
    });
}

Control rangeGroup(const std::vector<PayRange>& ranges) {
    Controls rows;
    for (const PayRange& range : ranges) {
        const Control paid = check(range.caption, range.paid).width(12).onAccept([&range] { runsForward(range); });
        rows.push_back(row({paid, rangeDates(range), spring()}));
    }
    return group("Payment Period Type", rows);
}

Control bonusEntries() {
    return column(
        {drop("Annual Bonus:", PMP.AnnualBonus1_,
              {{"No Bonus", BonusMode::None}, {"User-entry", BonusMode::UserEntry}, {"Fixed", BonusMode::Fixed}})
             .onAccept([] {
                 // Accepting Fixed sets the method back to Month, even if another had been chosen
                 // before.
                 if (PMP.AnnualBonus1_ == BonusMode::Fixed)
                     PMP.FIXANNUALBONUS_ = BonusProration::Month;
             }),
         entry("Annual Bonus Cut Off Date:", PMP.AnnualBonusCuttoffDate).shownWhen([] {
             return PMP.AnnualBonus1_ != BonusMode::None;
         }),
         drop("Proportional Method By:", PMP.FIXANNUALBONUS_,
              {{"Month", BonusProration::Month},
               {"Week", BonusProration::Week},
               {"Day", BonusProration::Day},
               {"Full Year", BonusProration::FullYear}})
             .shownWhen([] { return PMP.AnnualBonus1_ == BonusMode::Fixed; })});
}

// Without a condition, one payroll of any kind in this period is enough.
bool hasPayroll(const Sql& condition = {}) {
    return countRows(PYR, equals(PYR.PmtID, PMP.PmtID) && condition) > 0;
}

int accountingPeriodOf(Date day) {
    return callFunction<int>("PY_AccountingPeriodOf", day);
}

// With either the period or the journal date still empty there is nothing to compare. SQL's
// between includes both ends, so the first and the last day of the period are accepted. The rate
// is cleared along with the date because rateCoversDates judges it by that date.
void checkJournalDate() {
    if (PMP.PeriodID.empty() || PMP.JOURNALDATE.empty() ||
        countRows(KVP, equals(KVP.PeriodID, PMP.PeriodID) && Sql{"? between StartDate and EndDate", PMP.JOURNALDATE}) >
            0)
        return;
    PMP.JOURNALDATE.clear();
    PMP.XRPERIOD.clear();
    refuse(control(PMP.JOURNALDATE), fmt::format("Choose Journal Date in Period {}", PMP.PeriodID.get()), "Warning!");
}

void checkAccountingPeriod() {
    // The payment date's own period is accepted as well as later ones: for a payment date in
    // period 24, both 24 and 25 pass and 23 is refused. An accepted period may still not contain
    // the journal date, so that is checked next.
    if (PMP.PeriodID.empty() || PMP.PeriodID >= accountingPeriodOf(PMP.PmtDate))
        return checkJournalDate();
    PMP.PeriodID.clear();
    PMP.JOURNALDATE.clear();
    PMP.XRPERIOD.clear();
    refuse(control(PMP.PeriodID), "Period ID must greater than Period of Payment Date", "Warning!");
}

constexpr const char* unapprovedPayroll = "There are one or more unapprove payroll(s)|Approve it first!";

/// A period that was stored as closed may be reopened and closed again freely.
bool closes() {
    // Compares the box with the value loaded from the database, so only the step from open to
    // closed counts.
    return PMP.Closed_ == 1 && !PMP.loadedValue(PMP.Closed_).as<bool>();
}

bool hasUnapprovedPayroll() {
    return callFunction<bool>("PY_HasUnapprovedPayroll", PMP.PmtID);
}

/// Asked as the box is ticked; the database asks it again in the turn of payroll approval, as the period is saved.
void checkClosing() {
    if (!closes() || !hasUnapprovedPayroll())
        return;
    PMP.Closed_.clear();
    refuse(control(PMP.Closed_), unapprovedPayroll, "Warning!");
}

/// The database's refusal to close, after an unapproval that the check as it was typed could not see.
struct ClosingRefused {};

class PaymentPeriodForm : public Form {
public:
    PaymentPeriodForm()
        : Form{{.table = PMP, .caption = "Update Payment Period", .identifiedBy = &PMP.Description, .primeFields = [] {
                    PMP.PmtID = nextNumber(PMP.PmtID);
                }}} {
        setContent({generalTab({
            entry("Payment Period ID:", PMP.PmtID).disable(),
            entry("Payment Date:", PMP.PmtDate).required().onAccept([this] { acceptPaymentDate(); }).onSelected([this] {
                // Only a date that has not yet led to an accounting period is looked up on
                // selection. Without the flag, merely passing through the field would overwrite a
                // Period ID that the clerk had chosen.
                if (!PMP.PmtDate.empty() && !dateResolved_)
                    acceptPaymentDate();
            }),
            qarmo::check("Allow to process adjustment for leave remain a year before ", PMP.ADJ_).hide(),
            entry("Description:", PMP.Description),
            fileDrop("Period ID:", PMP.PeriodID, KVP.Description, KVP.PeriodID)
                .show(integrated_)
                .onAccept(checkAccountingPeriod),
            entry("Journal Date:", PMP.JOURNALDATE).show(integrated_).onAccept(checkJournalDate),
            entryWithButton("Rate ID:", PMP.XRPERIOD, [this] { pickRate(); }).onAccept([this] { acceptRate(); }),
            rangeGroup(ranges_),
            bonusEntries(),
            qarmo::check("Closed", PMP.Closed_).needs("Closed", Denied::Hide).onEveryAccept(checkClosing),
        })});
    }

private:
    bool opening() override {
        // A stored date counts as resolved, so selecting its field leaves the stored Period ID
        // alone.
        dateResolved_ = !PMP.PmtDate.empty();
        datesFixed_ = changing() && hasPayroll();
        if (!datesFixed_)
            return true;
        for (const Field* fixed :
             std::initializer_list<const Field*>{&PMP.PmtDate, &PMP.PeriodID, &PMP.JOURNALDATE, &PMP.XRPERIOD})
            control(*fixed).disable();
        for (const PayRange& range : ranges_) {
            control(range.paid).disable();
            control(range.first).disable();
        }
        return true;
    }

    void acceptPaymentDate() {
        if (!PMP.PmtDate.empty() &&
            countRows(PMP, equals(PMP.PmtDate, PMP.PmtDate) && differs(PMP.PmtID, PMP.PmtID)) > 0)
            return message("Payment Period Date already exist!", "Warning", Icon::Stop);
        // Zero means that the date belongs to no accounting period; the date is then cleared and
        // has to be entered again.
        const int accountingPeriod = accountingPeriodOf(PMP.PmtDate);
        dateResolved_ = accountingPeriod != 0;
        if (!dateResolved_) {
            PMP.PmtDate.clear();
            refuse(control(PMP.PmtDate), "Period ID not exists!");
            return;
        }
        // The payment date brings its own period, replacing one chosen earlier. The journal date
        // is then checked against the new period and may be cleared, together with the rate.
        PMP.PeriodID = accountingPeriod;
        if (integrated_)
            checkJournalDate();
    }

    // A payroll that stands alone needs no journal date and passes without a message.
    [[nodiscard]] bool hasJournalDate() const {
        return !integrated_ || !PMP.JOURNALDATE.empty() ||
               refuse(control(PMP.JOURNALDATE), "Enter Journal Date first!");
    }

    [[nodiscard]] bool rateCoversDates() const {
        const auto covers = [](Date day) { return KVX3.Date1.get() <= day && day <= KVX3.Date2.get(); };
        // The fetch must come first, as covers reads the dates of the rate it loads. Both ends
        // count: a rate for the 1st to the 15th covers a payment on the 15th but not one on the
        // 16th. The journal date matters only when the payroll is integrated.
        return KVX3.fetch(PMP.XRPERIOD) && covers(PMP.PmtDate) && (!integrated_ || covers(PMP.JOURNALDATE));
    }

    void acceptRate() {
        if (PMP.PmtDate.empty())
            refuse(control(PMP.PmtDate), "Enter Payment Date first!");
        else if (hasJournalDate()) {
            if (rateCoversDates())
                return;
            control(PMP.XRPERIOD).focus();
        }
        // Every path but that of a covering rate ends here, so no rate stays in the field unless
        // it was checked against the dates.
        PMP.XRPERIOD.clear();
    }

    void pickRate() const {
        if (hasJournalDate())
            pickInto(PMP.XRPERIOD, KVX3.XRPeriod, SelectPYXRPeriod);
    }

    /// A period that was paid while the payroll stood alone has no journal date, and can no longer be given one.
    [[nodiscard]] bool hasDatesAndRate() const {
        return datesFixed_ ||
               ((!integrated_ || allFilled({&PMP.PeriodID, &PMP.JOURNALDATE})) && allFilled({&PMP.XRPERIOD}));
    }

    [[nodiscard]] bool isComplete() const {
        if (!hasDatesAndRate())
            return false;
        // The checks run from cheap to intrusive and stop at the first failure: the database is
        // asked about overlaps only for a range that runs forward, and the clerk is questioned
        // only about a range that would otherwise be accepted.
        for (const PayRange& range : ranges_)
            if (range.isEntered() && !(runsForward(range) && overlapsNoOther(range) && endsAsMeant(range)))
                return false;
        return std::ranges::any_of(ranges_, [](const PayRange& range) { return range.paid == 1; }) ||
               refuse(control(PMP.Monthly_), "Choose payment type!", "Information", Icon::Exclamation);
    }

    bool takeOk() override {
        try {
            return isComplete() && Form::takeOk();
        } catch (const ClosingRefused&) {
            // Nothing was stored, and the form holds what was typed.
            cancelButton().enable();
            return refuse(control(PMP.Closed_), unapprovedPayroll, "Warning!");
        }
    }

    void save() override {
        for (const PayRange& range : ranges_) {
            // Dates typed for a frequency that was then unticked are not stored. With payroll
            // present they are left as they are.
            if (range.paid != 1 && !datesFixed_) {
                range.first.clear();
                range.last.clear();
            }
        }
        try {
            Form::save();
        } catch (const DatabaseError& refused) {
            // Only this refusal is translated for takeOk; other database errors go on unchanged.
            if (refused.code() == Refusal::UnapprovedPayroll)
                throw ClosingRefused{};
            throw;
        }
    }

    // Only a period that is not closed and has no payroll may be deleted. Closing is tested first,
    // so a closed period with payroll gets the message about closing.
    bool mayDelete() override {
        if (!PMP.Closed_.empty())
            message("This Payment Period has been closed", "Error!", Icon::Stop);
        else if (hasPayroll())
            confirm("This Payment Period have(s) one or more Payroll!"); // neither answer deletes it
        else
            return true;
        return false;
    }

    // Read once as the form is built; it decides whether Period ID and Journal Date are shown, and
    // whether they are required.
    const bool integrated_ = !isStandAlone();
    const std::vector<PayRange> ranges_ = payRanges();
    /// The payment date has led to an accounting period.
    bool dateResolved_ = false;
    /// The period has payroll, which was worked out with its dates, its rate and the days it pays.
    bool datesFixed_ = false;
};

} // namespace

void FPYPaymentPeriod() {
    runWindow<PaymentPeriodForm>({"FPYPaymentPeriod", "Error on FPYPaymentPeriod - "});
}

} // namespace qarmo
