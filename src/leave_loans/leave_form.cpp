/*
 * Runs the window in which one leave document, held in the LEA buffer, is entered, changed and
 * decided on. Accepting a date, time, shift or type leads to compute, which has the span measured
 * and then renews the day types. OK passes through takeOk, whose completeness test can stop it,
 * while check works the figures out again and save stores them and sets up the approval. A
 * decision from the approval tab goes through mayDecide, which repeats the same check and compares
 * the result with what was on display.
 */
#include "approval/approval_tab.h"
#include "common/current_period.h"
#include "common/employee_lookup.h"
#include "frame/form.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "leave_loans/approval_rules.h"
#include "leave_loans/leave_entries.h"
#include "leave_loans/leave_loans.h"
#include "leave_loans/leave_span.h"
#include "pickers/pickers.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveType.h"
#include "tables/suite/KVPeriod.h"

#include <array>

namespace qarmo {
namespace {

constexpr const char* errorPrefix = "Error on FPYLeave - ";
constexpr const char* counterSetting = "PY_LvNextNo";

const std::vector<LeaveEntries::CodeTexts> codeTexts{
    {LeaveTranscode::Taken, "Leave Taken", "Leave Proposed:"},
    {LeaveTranscode::Accrued, "Leave Accrued", "Leave Accrued:"},
    {LeaveTranscode::Begin, "Leave Begin", "Leave Begin:"},
    {LeaveTranscode::AdjustmentAccrued, "Adjustment Leave Accrued", "Leave Accrued:"},
    {LeaveTranscode::AdjustmentTaken, "Adjustment Leave Taken", "Leave Taken:"},
};

/// An opening balance belongs to the period in which the books were opened.
Sql typesOfCurrentPeriod() {
    KVPeriod period;
    // A period that cannot be fetched gives no condition, just like the one whose StartingPeriod
    // is 1, so opening balances then stay in the choice.
    return period.fetch(Glo.CurrentPeriod) && period.StartingPeriod != 1 ? differs(LET.Transcode, LeaveTranscode::Begin)
                                                                         : Sql{};
}

/// What the document adds to the balance, by the rule that the balance follows; asked again when the figures change.
class BalanceEffect {
public:
    Decimal operator()() {
        // The database is asked when one of the three figures differs from the last question,
        // since the remaining balance is a displayed expression that may be evaluated often. The
        // key is stored after the call: if the call throws, the next evaluation asks again. At
        // first asked_ is empty and matches no set of figures.
        if (Row figures{LEA.Transcode.value(), LEA.LeaveDays.value(), LEA.LeaveProposed.value()}; figures != asked_) {
            effect_ = callFunction<Decimal>("PY_LeaveEffect", LEA.Transcode, LEA.LeaveDays, LEA.LeaveProposed);
            asked_ = std::move(figures);
        }
        return effect_;
    }

private:
    Row asked_;
    Decimal effect_;
};

bool entriesComplete() {
    // The refusal sits behind the "or", so it appears for an empty field alone; the "and" chains
    // below stop at the first gap, which gives one message at a time.
    const auto entered = [](const Field& field, const char* refusal) {
        return !field.empty() || refuse(control(field), refusal, "Error!");
    };
    const auto momentEntered = [&](const Field& day, const Field& time) {
        return entered(day, "Enter Leave`s Date") && entered(time, "Enter Leave`s Time");
    };
    // The end of the span is demanded of leave taken; for other codes its entries are hidden and
    // could not be filled in.
    return entered(LEA.DocNo, "Enter Document No") && entered(LEA.EmpID, "Choose Employee ID") &&
           momentEntered(LEA.LeaveDate, LEA.LeaveTime) &&
           (!isLeaveTaken() || momentEntered(LEA.ToLeaveDate, LEA.ToLeaveTime));
}

// Returns true when the shift is missing. takeOk ignores that, so the user may go on without a
// shift, while acceptShift uses it to leave the figures alone.
bool warnOfMissingShift() {
    if (LEA.ShiftID.empty())
        refuse(control(LEA.ShiftID), "Check shift ID!", "Warning!");
    return LEA.ShiftID.empty();
}

// This informs and stops nothing: takeOk carries on after it.
void warnBeyondEntitlement() {
    if (!isLeaveTaken())
        return;
    const int entitled = lookUp(EMP.Annual_Leave, equals(EMP.EmpID, LEA.EmpID)).as<int>();
    const int takenThisYear = selectValue<int>({"select sum(LeaveDays) from PY_Leave join KVPeriod using (PeriodID) "
                                                "where EmpID = ? and Transcode = ? "
                                                "and YearID = (select YearID from KVPeriod where PeriodID = ?)",
                                                LEA.EmpID, LeaveTranscode::Taken, Glo.CurrentPeriod});
    // The sum may already hold this document as stored, so what counts is the increase since it
    // was loaded. With 12 days entitled, 10 taken and a proposal raised from 2 to 5, 3 more days
    // are asked against 2 left, and the message appears.
    const Decimal asked = LEA.LeaveProposed - LEA.loadedValue(LEA.LeaveProposed).as<Decimal>();
    if (entitled - takenThisYear < asked)
        message("Leave taken has been pass the annualy Leave limit", "Information!", Icon::Information);
}

class LeaveForm : public Form {
public:
    LeaveForm() : Form{{.table = LEA, .caption = "Leave", .title = FormTitle::Caption}} {
        // A new document has no approval to show yet: save sets that up, so the tab is off while
        // inserting.
        setContent({sheet({general(), approval_.tab().enable(!inserting())})});
        takeDate(LEA.LeaveDate, acceptedFrom_);
        takeDate(LEA.ToLeaveDate, acceptedTo_);
        // The times need no period test, unlike the dates above, and go straight to the
        // calculation.
        control(LEA.LeaveTime).onAccept([this] { compute(); });
        control(LEA.ToLeaveTime).onAccept([this] { compute(); });
        control(LEA.LostTimeHours).onAccept(LeaveSpan::refuseExcessLostTime);
    }

private:
    Control general() {
        // A condition, not a value fixed at construction as with inserting(), because a decision
        // on the approval tab can lock the document while the window is open.
        const Condition unlocked = [this] { return !isLocked(); };
        const Lookup employee = visibleEmployee(Unknown::ClearAndStay);
        const Lookup shift{
            .key = SHF.ShiftID, .picker = SelectPYShiftLeave, .description = &SHF.ShiftName, .inAcceptAll = true};
        return tab("General",
                   {
                       entry("Document No:", LEA.DocNo).onAccept([this] { acceptNumber(); }),
                       lookupEntry("Employee ID:", LEA.EmpID, employee)
                           .onAccept([this] { acceptEmployee(); })
                           .enable(inserting()),
                       lookupEntry("Shift ID:", LEA.ShiftID, shift)
                           .width(10)
                           .onAccept([this] { acceptShift(); })
                           .enabledWhen(unlocked),
                       display("Leave Balance:", [this] { return balance_; }).picture("@n-7.2"),
                       fileDrop("Leave Type:", LEA.LeaveTypeID, LET.Description, LET.LeaveTypeID,
                                inserting() ? typesOfCurrentPeriod() : Sql{})
                           .required()
                           .onAccept([this] { acceptType(); })
                           .enable(inserting()),
                       entries_.entries("Lost Time Leave:").enabledWhen(unlocked),
                       display("Leave Remain:", [this] { return balance_ + effectOnBalance(); }).picture("@n-7.2"),
                       entry("Remarks:", LEA.Remarks).width(50),
                   });
    }

    Decimal effectOnBalance() { return effect_(); }

    /// What an approver has approved stays as it is.
    [[nodiscard]] bool isLocked() const { return LEA.Approved == 1 || approval_.anyApproved(); }

    bool opening() override {
        if (inserting())
            return takeNewNumber();
        // The stored dates are what takeDate hands to the period test as last accepted.
        acceptedFrom_ = LEA.LeaveDate;
        acceptedTo_ = LEA.ToLeaveDate;
        // The stored figures count as those of the stored span. Otherwise the next measurement
        // would treat the span as new and replace a lost time that the user had lowered.
        span_.takeAsMeasured();
        entries_.followCode();
        entries_.showDayTypes();
        readBalance();
        return true;
    }

    bool takeNewNumber() {
        if (getConfig("PY_LvNoprefix").empty()) {
            message("Missing Leave Doc No Prefix", "Warning", Icon::Stop);
            return false;
        }
        counterAtOpening_ = getConfigNumber(counterSetting);
        attempt("Error on PY_GetDocNoLeave - ", [] {
            LEA.DocNo = callFunction<std::string>("PY_GetDocNoLeave", Glo.CurrentSiteID, Glo.CurrentPeriod);
        });
        // The number to fall back on if the user types one that is already in use.
        acceptedNumber_ = LEA.DocNo;
        LEA.PeriodID = Glo.CurrentPeriod.get();
        return true;
    }

    void cancelled() override {
        if (inserting() && !LEA.DocNo.empty() && getConfigNumber(counterSetting) == counterAtOpening_)
            setConfig(counterSetting, counterAtOpening_ - 1);
    }

    void acceptNumber() {
        if (countRows(LEA, equals(LEA.DocNo, LEA.DocNo)) > 0) {
            message("Doc No not unique!|Please choose another one.", "Warning", Icon::Stop);
            // Back to the last accepted number, for a new document at first the one drawn at
            // opening.
            LEA.DocNo = acceptedNumber_;
        }
        acceptedNumber_ = LEA.DocNo;
    }

    void acceptEmployee() {
        // The shift must be in the buffer before compute, because the calculation passes it to the
        // database. An employee without a shift gets a balance but no calculation here.
        LEA.ShiftID = EMP.ShiftID;
        readBalance();
        if (!LEA.ShiftID.empty())
            compute();
    }

    void acceptShift() {
        if (!warnOfMissingShift())
            compute();
    }

    void acceptType() {
        // The document keeps its own copy of the type's code. followCode and compute both read
        // that copy, so it has to be set before them.
        LEA.Transcode.set(lookUp(LET.Transcode, equals(LET.LeaveTypeID, LEA.LeaveTypeID)));
        entries_.followCode();
        compute();
    }

    // The handler keeps references to both arguments and runs long after this call, so they must
    // be a buffer field and a member of the form, never locals.
    void takeDate(DateField& day, Date& accepted) {
        control(day).onAccept([this, &day, &accepted] {
            // A date that fails the period test changes neither the accepted date nor the figures.
            if (!keepWithinCurrentPeriod(day, accepted))
                return;
            accepted = day;
            LEA.PeriodID = Glo.CurrentPeriod.get();
            compute();
        });
    }

    /// Without this document, so that it reads the same before and after its approval.
    void readBalance() {
        attempt([this] {
            balance_ = selectValue<Decimal>({"select PY_LeaveAtEnd(balance) from PY_EmpBalance balance "
                                             "where EmpID = ? and PeriodID = ?",
                                             LEA.EmpID, Glo.CurrentPeriod});
            // Once the document counts in the balance, its own effect is taken out again. If the
            // stored balance is 8 and the effect is -2, balance_ becomes 10, and "Leave Remain"
            // shows 10 - 2 = 8.
            if (LEA.Approved != 0)
                balance_ -= effectOnBalance();
        });
    }

    bool compute() {
        // Measuring comes first because a refusal empties the end time; the day type beside it
        // must then go blank too.
        const bool measured = span_.measure();
        entries_.showDayTypes();
        return measured;
    }

    // Incomplete entries stop the OK here. The two warnings after that let it continue.
    bool takeOk() override {
        if (!entriesComplete())
            return false;
        warnOfMissingShift();
        warnBeyondEntitlement();
        return Form::takeOk();
    }

    bool check() override {
        // A locked document passes untouched: working its figures out again could alter what was
        // approved.
        if (isLocked())
            return true;
        // Leave taken is measured once more, as the calendar or other documents may have changed
        // since the last entry. A refusal or a database error keeps it from being stored.
        if (isLeaveTaken())
            return compute();
        // The entries of a span are hidden, and may hold what was typed before the type was chosen.
        LEA.ToLeaveDate.clear();
        LEA.ToLeaveTime.clear();
        LEA.LostTimeHours.clear();
        // LeaveProposed is hidden for these codes, so the typed days are copied to keep the two
        // figures equal; the effect on the balance is asked with both.
        LEA.LeaveProposed = LEA.LeaveDays;
        return true;
    }

    void save() override {
        (inserting() ? LEA.CreatedBy : LEA.ChangedBy) = Glo.CurrentLogin.get();
        // The row goes in first, since the routine below receives nothing but the employee and
        // document number and has to find the document by them.
        Form::save();
        if (LEA.Approved != 1)
            callRoutine("PY_CreateLeaveApproval", LEA.EmpID, LEA.DocNo);
    }

    bool mayDelete() override { return !refuseToDeleteApproved(LEA.Approved); }

    // Withdrawing an approval needs no test of the entries. Any other decision needs them
    // complete, and outside viewing also figures that match those on display.
    bool mayDecide(Decision decision) {
        return decision == Decision::Unapprove || (entriesComplete() && (viewing() || checkedAsShown()));
    }

    /// The press works the span of leave taken out again, from the calendar and the leave type as they are now. Where
    /// another user has changed those since the form showed its figures, the approver has not seen what would be
    /// stored: nothing is, and the form shows it instead.
    bool checkedAsShown() {
        // The figures of the other codes are typed, not worked out from a calendar, so there is
        // nothing to compare.
        if (!isLeaveTaken())
            return check();
        const std::array figures{&LEA.LeaveDays, &LEA.LeaveProposed, &LEA.LostTimeHours};
        // Copies of the values, taken before check overwrites the buffer. They stand in the order
        // of figures, and the loop below pairs them by index.
        std::vector<Value> shown;
        for (const Field* figure : figures)
            shown.push_back(figure->value());
        // The measurement has already told the user why.
        if (!check())
            return false;
        bool changed = false;
        // The message names those that the form shows.
        std::vector<ChangedMeanwhile::Change> changes;
        for (std::size_t i = 0; i < figures.size(); ++i)
            if (figures[i]->value() != shown[i]) {
                // Set for hidden figures too. LeaveDays is hidden for leave taken, so if it alone
                // moved, the approval is still held back although the list of changes is empty.
                changed = true;
                if (control(*figures[i]).isShown())
                    changes.push_back({figures[i], figures[i]->value()});
            }
        if (!changed)
            return true;
        refresh();
        message(notApprovedAsShown(changes), "Warning", Icon::Stop);
        return false;
    }

    static void storeEdits() {
        // Compared before ChangedBy is touched, so that a decision without edits does not name the
        // approver as the one who changed the document.
        if (const Table::Snapshot row = LEA.snapshot(); row.values != row.loaded)
            LEA.ChangedBy = Glo.CurrentLogin.get();
        LEA.update();
    }

    // Called while approval_ is being initialised, before the members declared after it exist. It
    // may store this in the guard, but must not read those members.
    ApprovalOptions approvalOptions() {
        ApprovalOptions options = leaveApproval();
        // The form follows leave up only where the payroll is recapitulated from attendance.
        options.kind.decisionArguments = {Value{true}};
        options.guard = [this](Decision decision) { return mayDecide(decision); };
        options.storeEdits = storeEdits;
        options.refusalFails = options.writeFails = showBehind(errorPrefix);
        return options;
    }

    LeaveEntries entries_{codeTexts};
    LeaveSpan span_;
    ApprovalTab approval_{approvalOptions()};
    BalanceEffect effect_;
    // Without the effect of this document, which "Leave Remain" adds.
    Decimal balance_;
    // The last number and dates that passed their tests, to return to after a refused entry.
    std::string acceptedNumber_;
    Date acceptedFrom_;
    Date acceptedTo_;
    int counterAtOpening_ = 0;
};

} // namespace

void FPYLeave() {
    runWindow<LeaveForm>({"FPYLeave", errorPrefix});
}

} // namespace qarmo
