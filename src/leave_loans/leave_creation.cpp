// The four processes that create leave documents in bulk.
#include "common/current_period.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "leave_loans/leave_loans.h"
#include "pickers/pickers.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveType.h"
#include "tables/leave_loans/codes.h"
#include "tables/organisation/PY_Grade.h"
#include "tables/organisation/PY_WorkType.h"

namespace qarmo {
namespace {

// A day and a time entered side by side, used for the start of each process and for the end of a
// group leave.
struct Moment {
    DateField day;
    TimeField time;

    // The handler keeps a pointer to this Moment, so the object must stay where it is while its
    // controls exist; the dialogs hold theirs as members. An accepted day is checked against the
    // current period at once, the time is not.
    Control entries(std::string prompt) {
        return entry(std::move(prompt), day)
            .onAccept([this] { keepWithinCurrentPeriod(day, {}, "Leave Date"); })
            .beside(entry("", time).picture("@t3"));
    }
};

/// "the leave of E1, E2": the documents that the open transaction has written, all in the accounting period of their
/// first day, through whose index they are looked for.
std::string leaveWrittenNow(Date firstDay) {
    constexpr int named = 10;
    // In PostgreSQL xmin holds the transaction that wrote a row, so this finds just the caller's
    // own documents and works only before the commit. If the transaction has written nothing it
    // has no id yet, the comparison with null matches no row and the count is 0. The inner query
    // sorts and limits before the names are joined, so the list is the first ten by EmpID.
    const DUMMYTOTALS written{{"with mine as (select rtrim(EmpID) as EmpID from PY_Leave "
                               "              where PeriodID = PY_AccountingPeriodOf(?) "
                               "                and xmin = pg_current_xact_id_if_assigned()::xid) "
                               "select (select count(*) from mine), "
                               "       (select string_agg(EmpID, ', ' order by EmpID) "
                               "        from (select EmpID from mine order by EmpID limit ?) first)",
                               firstDay, named}};
    // Checked before the names are read, as string_agg over no rows gives null.
    const int count = written.get<int>(0);
    if (count == 0)
        return "no leave, as no employee was due any";
    // With 13 documents the text names ten employees and ends with "and 3 more employees"; with
    // ten or fewer it names them all.
    return "the leave of " + written.get<std::string>(1) +
           (count > named ? " and " + std::to_string(count - named) + " more employees" : "");
}

// The common course of the bulk processes. A derived dialog supplies its entries, says through
// isFilled() whether they are complete and calls its routine in create(); the checks, the
// transaction and the closing message are handled here.
class LeaveCreation : public Dialog {
protected:
    /// Errors of the two counts are shown behind `countErrorPrefix`, those of the routine behind the procedure's.
    LeaveCreation(std::string caption, std::string countErrorPrefix)
        : Dialog{std::move(caption)}, countErrorPrefix_{std::move(countErrorPrefix)} {}

    [[nodiscard]] virtual bool isFilled() const = 0;
    virtual void create() const = 0;

    // Offers only the leave types that carry the given transaction code, so a process cannot book
    // a type meant for another one. The description is shown and the LeaveTypeID is stored.
    Control typeDrop(LeaveTranscode code) {
        return fileDrop("Leave Type:", type, LET.Description, LET.LeaveTypeID, equals(LET.Transcode, code));
    }
    Control remarksEntry() { return entry("Remarks:", remarks).width(50); }

    Moment from;
    Int16Field type;
    // As long as the column it is meant for, so that a remark that can be typed also fits the
    // document.
    TextField remarks{LEA.Remarks.size()};

private:
    // The steps run from the cheapest check to the real work, and a false at any of them ends the
    // attempt without the closing message.
    bool takeOk() override {
        if (!isFilled())
            return false;
        // Without a configured prefix for leave numbers nothing is created.
        if (getConfig("PY_LvNoPrefix").empty()) {
            message("Check Leave No Prefix!", "Warning!", Icon::Stop);
            return false;
        }
        int before = 0;
        int after = 0;
        // The order matters, as the documents are counted on both sides of the creation. Each step
        // runs only if the one before it succeeded. The number reported is the growth in
        // unapproved documents: 40 before and 52 after gives 12.
        if (!countUnapproved(before) || !attempt([this] { createInOne(); }) || !countUnapproved(after))
            return false;
        message("Process " + std::to_string(after - before) + " Transaction Leave(s)", "Information",
                Icon::Information);
        return true;
    }

    /// One transaction, which says whose leave it stores, should the server go away.
    void createInOne() const {
        // The text for the commit is an argument, so its query runs after create() has written and
        // while the transaction is still open. After the commit it would no longer find the rows
        // as its own.
        Transaction transaction;
        create();
        transaction.commit({.stored = leaveWrittenNow(from.day.get()), .shownIn = "the Leave list"});
    }

    // The result tells whether the counting worked; the number itself goes into the parameter,
    // which keeps its old value after an error.
    bool countUnapproved(int& count) const {
        return attempt(countErrorPrefix_, [&] { count = countRows(LEA, equals(LEA.Approved, 0)); });
    }

    std::string countErrorPrefix_;
};

class GroupLeave : public LeaveCreation {
public:
    // Static, because it is passed to the base class before any member of this object exists.
    // PPYGroupLeave uses it as well, so errors of the counts and of the routine have the same
    // heading.
    static constexpr const char* errorPrefix = "Error on PCreateGroupLeave - ";

    GroupLeave() : LeaveCreation{"Create Group Leave", errorPrefix} {
        const Lookup workType{WRT.WorktypeID, SelectPYWorkType, &WRT.Description};
        setContent({
            from.entries("From Leave Date:"),
            to_.entries("To Leave Date:"),
            typeDrop(LeaveTranscode::Taken),
            fileDrop("From Grade:", fromGrade_, GRD.Description, GRD.GradeID),
            fileDrop("To", toGrade_, GRD.Description, GRD.GradeID),
            lookupEntry("From Work Type:", fromWorkType_, workType),
            lookupEntry("To", toWorkType_, workType).width(fromWorkType_.size()),
            remarksEntry(),
        });
    }

private:
    // Everything but the remarks must be filled, including both ends of the grade and work type
    // ranges.
    [[nodiscard]] bool isFilled() const override {
        return allFilled(
            {&from.day, &from.time, &to_.day, &to_.time, &type, &fromGrade_, &toGrade_, &fromWorkType_, &toWorkType_});
    }

    void create() const override {
        // The arguments go by position and several have the same type, so their order has to match
        // the routine's parameters; a swap would not be noticed when compiling.
        callRoutine("PY_CreateGroupLeave", from.day, from.time, to_.day, to_.time, fromGrade_, toGrade_, fromWorkType_,
                    toWorkType_, Glo.CurrentLogin, remarks, type, Glo.CurrentSiteID);
    }

    Moment to_;
    TextField fromGrade_{10};
    TextField toGrade_{10};
    TextField fromWorkType_{10};
    TextField toWorkType_{19};
};

/// A process that books days for the active employees, at one moment.
struct Booking {
    // Names the window and heads the errors of the routine. Being declared first, it can also
    // serve as the default for countedAs, which is given only where the spelling differs.
    const char* procedure;
    const char* caption;
    std::vector<const char*> explanation;
    LeaveTranscode code;
    const char* routine;
    /// As the error messages of the counts spell the procedure.
    const char* countedAs = procedure;
};

std::string errorPrefixOf(const std::string& procedure) {
    return "Error on " + procedure + " - ";
}

// One dialog for all bookings: the Booking decides the texts, the leave types on offer and the
// routine. Only the routine's name is kept, as the rest is used up while the content is built.
class BookingDialog : public LeaveCreation {
public:
    explicit BookingDialog(const Booking& booking)
        : LeaveCreation{booking.caption, errorPrefixOf(booking.countedAs)}, routine_{booking.routine} {
        Controls content;
        for (const char* line : booking.explanation)
            content.push_back(label(line));
        content.insert(content.end(), {from.entries("Leave Date:"), typeDrop(booking.code), remarksEntry()});
        setContent(content);
    }

private:
    [[nodiscard]] bool isFilled() const override { return allFilled({&from.day, &from.time, &type}); }

    // The routines of the bookings are called with this one list of arguments, so a new one must
    // accept the same parameters in the same order.
    void create() const override {
        callRoutine(routine_, from.day, from.time, Glo.CurrentLogin, remarks, type, Glo.CurrentSiteID);
    }

    const char* routine_;
};

void runBooking(const Booking& booking) {
    runWindow<BookingDialog>({booking.procedure, errorPrefixOf(booking.procedure)}, booking);
}

} // namespace

void PPYGroupLeave() {
    runWindow<GroupLeave>({"PPYGroupLeave", GroupLeave::errorPrefix});
}

// Only here do the two headings differ: errors of the counts use countedAs, those of the routine
// use the procedure's name.
void PPYMonthlyLeaveAccrual() {
    runBooking({.procedure = "PPYMonthlyLeaveAccrual",
                .caption = "Create Monthly Leave",
                .explanation = {"This process will accrue active employee`s monthly leave"},
                .code = LeaveTranscode::Accrued,
                .routine = "PY_CreateMonthlyLeave",
                .countedAs = "PPYMothlyLeaveAccrual"});
}

// The code limits the drop to leave types for accrual adjustments, so these bookings stay apart
// from the monthly accrual.
void PPYAdjLeaveAccrual() {
    runBooking({.procedure = "PPYAdjLeaveAccrual",
                .caption = "Create Adjustment Leave Accrual",
                .explanation = {"This process will accrue active employee`s leave", "during to period of their works"},
                .code = LeaveTranscode::AdjustmentAccrued,
                .routine = "PY_CreateAdjLeaveAcc"});
}

void PPYAdjLeaveTaken() {
    runBooking({.procedure = "PPYAdjLeaveTaken",
                .caption = "Create Adjustment Leave Taken",
                .explanation = {"This process will causes leave remain a year before",
                                "that not used till this payment period are going to be lost"},
                .code = LeaveTranscode::AdjustmentTaken,
                .routine = "PY_CreateAdjLeaveTaken"});
}

} // namespace qarmo
