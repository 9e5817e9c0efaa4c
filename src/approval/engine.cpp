#include "approval/engine.h"

#include <algorithm>

#include "frame/procedure.h"
#include "platform/framework/changed_meanwhile.h"
#include "platform/values/text.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/routine_codes.h"

namespace qarmo {
namespace {

std::string login() {
    return trimmedRight(Glo.CurrentLogin.get());
}

bool isOwn(const ApproverTable& row) {
    return trimmedRight(row.ApproverID.get()) == login();
}

bool refuseInPostedPeriod(const ApprovalKind& kind) {
    if (!kind.postedWith || !lookUp(PMP.Posted_, equals(PMP.PmtID, *kind.postedWith)).as<bool>())
        return false;
    message("Payment Period has been posted|Cannot Unapprove transaction", "Warning!", Icon::Stop);
    return true;
}

constexpr const char* changedInTheList = "This document changed after the list was read, so it was not approved.\n"
                                         "The list is read again to show it as it is now: approve it again if it "
                                         "should be.";

/// What a press does in the database: all of it or nothing, and after any other approver's press.
class Press {
public:
    Press(const ApprovalOptions& options, int approverNo, Decision decision)
        : options_(options), kind_(options.kind), row_(kind_.approvers), number_(approverNo),
          approving_(decision == Decision::Approve) {}

    bool run() {
        try {
            kind_.documents.keepTyped([this] { write(); });
            return true;
        } catch (const ChangedMeanwhile& changed) {
            // The buffer holds the document as it is now.
            if (changed.act() == ChangedMeanwhile::Act::Approve)
                tell({.text = changed.what(), .caption = "Warning", .showsAgain = true});
            else
                handlerOf(changed)(changed);
        } catch (const Refusal& refusal) {
            tell(refusal);
        } catch (const DatabaseError& error) {
            handlerOf(error)(error);
        }
        return false;
    }

private:
    /// Thrown, so that the transaction is over before the user is told.
    struct Refusal {
        std::string text;
        std::string caption;
        /// The window reads again what it shows.
        bool showsAgain = false;
    };

    void write() {
        Transaction transaction;
        // The first lock, as in every routine that approves payroll: the two wait for each other, and cannot deadlock.
        callRoutine("PY_TakeTurn");
        onError_ = &options_.writeFails;
        // The row may have been marked, replaced or removed since the window showed it.
        const bool acts = row_.fetchWhere(approver(number_)) && mayActOn(row_) && (row_.Approved == 1) != approving_;
        if (approving_) {
            // Before the edits, which would stamp the document as changed by this press, over another user's change.
            requireShown(acts);
            if (options_.storeEdits)
                options_.storeEdits();
        }
        if (acts) {
            const ApprovalKind::Answer answer = kind_.decide(number_, approving_, options_.firstGroupPasses);
            refuse(answer.refusal, answer.outOfTurn && approving_ ? options_.outOfTurnCaption : "Warning");
        }
        if (!approving_ && options_.storeEdits)
            options_.storeEdits();
        // The document read again ends the follow-up, and the commit fails as the last step would.
        onError_ = &options_.followUpFails;
        kind_.documents.reread();
        onError_ = &options_.recalculateFails;
        transaction.commit();
    }

    /// That of the step of the kind's routine that the error's code names, or else of the step under way.
    [[nodiscard]] const OnError& handlerOf(const DatabaseError& error) const {
        const std::pair<const char*, const OnError*> steps[] = {
            {ApprovalStep::Refusal, &options_.refusalFails},
            {ApprovalStep::Set, &options_.setFails},
            {ApprovalStep::Order, &options_.orderFails},
            {ApprovalStep::FollowUp, &options_.followUpFails},
            {ApprovalStep::Recalculation, &options_.recalculateFails},
        };
        for (const auto& [code, handler] : steps)
            if (error.code() == code)
                return *handler;
        return *onError_;
    }

    static void tell(const Refusal& refusal) {
        if (refusal.showsAgain)
            Window::current().refresh();
        message(refusal.text, refusal.caption, Icon::Stop);
    }

    static void refuse(std::string text, const std::string& caption) {
        if (!text.empty())
            throw Refusal{std::move(text), caption};
    }

    [[nodiscard]] Sql approver(int number) const { return kind_.approverRows() && equals(row_.ApproverNo, number); }

    /// Of a row that the press would approve: the document is as the window read it.
    void requireShown(bool acts) const {
        if (options_.approvesAsRead && kind_.documents.isLoaded())
            kind_.documents.requireUnchangedSinceRead(ChangedMeanwhile::Act::Approve);
        if (acts && !wasShown())
            throw Refusal{.text = options_.approvesAsRead ? notApprovedAsShown() : changedInTheList,
                          .caption = "Warning",
                          .showsAgain = true};
    }

    /// The row waits as it did when the window read what it shows.
    [[nodiscard]] bool wasShown() const {
        if (!options_.shownIn)
            return true;
        return std::ranges::all_of(options_.shownIn(), [this](const std::string& snapshot) {
            return snapshot.empty() || selectValue<bool>({"select dba.PY_WasShown(WaitsSince, ?::pg_snapshot) from ? "
                                                          "where ?",
                                                          snapshot, row_.source(), approver(number_)});
        });
    }

    const ApprovalOptions& options_;
    const ApprovalKind& kind_;
    ApproverTable& row_;
    int number_;
    bool approving_;
    /// That of the step under way.
    const OnError* onError_ = &options_.writeFails;
};

} // namespace

void showFileError(const DatabaseError& error) {
    plainMessage(error.what(), "File Error", Icon::Stop);
}

OnError showBehind(std::string prefix) {
    return [prefix = std::move(prefix)](const DatabaseError& error) { plainMessage(prefix + error.what()); };
}

void abandon(const DatabaseError& error) {
    throw error;
}

bool mayActOn(const ApproverTable& row) {
    return isOwn(row) || (row.Approved == 1 && isSupervisorSignedIn());
}

bool decide(const ApprovalOptions& options, int approverNo, Decision decision) {
    if (decision == Decision::Unapprove && refuseInPostedPeriod(options.kind))
        return false;
    if ((options.guard && !options.guard(decision)) || !Press{options, approverNo, decision}.run())
        return false;
    Window::current().refresh();
    if (options.done)
        options.done();
    return true;
}

} // namespace qarmo
