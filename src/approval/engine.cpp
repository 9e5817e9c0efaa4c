#include "approval/engine.h"

#include "frame/procedure.h"
#include "platform/values/text.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <fmt/format.h>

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

/// What a press does in the database: all of it or nothing, and after any other approver's press.
class Press {
public:
    Press(const ApprovalOptions& options, int approverNo, Decision decision)
        : options_(options), kind_(options.kind), row_(kind_.approvers), number_(approverNo),
          approving_(decision == Decision::Approve) {}

    bool run() {
        const Table::Snapshot typed = kind_.documents.snapshot();
        try {
            write();
            return true;
        } catch (const Refusal& refusal) {
            kind_.documents.restore(typed);
            message(refusal.text, refusal.caption, Icon::Stop);
        } catch (const DatabaseError& error) {
            kind_.documents.restore(typed);
            (*onError_)(error);
        }
        return false;
    }

private:
    /// Thrown, so that the transaction is over before the user is told.
    struct Refusal {
        std::string text;
        std::string caption = "Warning";
    };

    void write() {
        Transaction transaction;
        // The first lock, as in every routine that approves payroll: the two wait for each other, and cannot deadlock.
        callRoutine("PY_TakeTurn");
        refuseAsStored();
        onError_ = &options_.writeFails;
        if (approving_ && options_.storeEdits)
            options_.storeEdits();
        // The row may have been marked, replaced or removed since the window showed it.
        if (row_.fetchWhere(approver(number_)) && mayActOn(row_) && (row_.Approved == 1) != approving_) {
            onError_ = &options_.orderFails;
            if (std::string text = kind_.turnRefusal(number_, row_.GroupNo, approving_, options_.firstGroupPasses);
                !text.empty())
                throw Refusal{std::move(text), approving_ ? options_.outOfTurnCaption : "Warning"};
            onError_ = &options_.writeFails;
            approving_ ? approve() : unapprove();
        }
        if (!approving_ && options_.storeEdits)
            options_.storeEdits();
        onError_ = &options_.followUpFails;
        if (kind_.documents.reread()) {
            if (options_.followUp)
                options_.followUp();
            if (!approving_ && options_.takeBack)
                options_.takeBack();
        }
        onError_ = &options_.recalculateFails;
        if (options_.recalculate)
            options_.recalculate();
        transaction.commit();
    }

    void refuseAsStored() {
        onError_ = &options_.refusalFails;
        if (!options_.refusal)
            return;
        if (std::string text = options_.refusal(approving_ ? Decision::Approve : Decision::Unapprove); !text.empty())
            throw Refusal{std::move(text)};
    }

    [[nodiscard]] Sql approver(int number) const { return kind_.approverRows() && equals(row_.ApproverNo, number); }

    void approve() {
        row_.Approved = 1;
        row_.ApprovedDate = Date::today();
        row_.update();
    }

    void unapprove() {
        if (!isOwn(row_))
            logSupervisor();
        row_.Approved = 0;
        row_.ApprovedDate.clear();
        row_.update();
    }

    void logSupervisor() const {
        const std::string entry =
            fmt::format("Supervisor ({}) unapproves A/D Payroll Employee {}{}{}", login(), kind_.employee.get(),
                        kind_.loggedAt, kind_.documents.keyFields().back()->value().text());
        callRoutine("KVInsert_KVExceptionLog", 0, entry, "PY", "Transaction", kind_.name);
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

std::string accessDenied(std::string_view reason) {
    return "Access denied !|" + std::string{reason};
}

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
    return isOwn(row) || (row.Approved == 1 && ds_CurrentLevel() == UserLevel::Supervisor);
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
