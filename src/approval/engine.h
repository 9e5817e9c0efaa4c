#pragma once

#include "approval/kinds.h"
#include "platform/window/control.h"

// The one set of rules by which an approver marks a document or takes the mark back. What that asks and does is the
// kind's routine in the database, and whether the document as a whole is approved is the database's decision. A window
// starts from its kind's ApprovalOptions, adds its own, and hands them to one of:
//
//     ApprovalTab     a form's tab: the approvers, the set's characteristic, Approve / Unapprove
//     ListApproval    a list's Approve button
//     PendingList     a tab of a pending-approval window
namespace qarmo {

enum class Decision { Approve, Unapprove };

/// What a window does about a database error. Nothing of the press has been kept.
using OnError = std::function<void(const DatabaseError&)>;
/// The text alone, in a box captioned "File Error".
void showFileError(const DatabaseError& error);
OnError showBehind(std::string prefix);
/// Ends the procedure, as any uncaught error does.
[[noreturn]] void abandon(const DatabaseError& error);

/// All but `kind` may be left out. They are listed in the order in which a press uses them.
struct ApprovalOptions {
    /// What approving the document asks and does: the kind's own definition.
    ApprovalKind kind;
    /// The window's own checks. It shows its own refusal.
    std::function<bool(Decision)> guard;
    /// The server's snapshots in which the window read what it shows of the document, where it keeps them: a list's
    /// rows, or each list of a form's lines (empty for one not yet read). A row that came to wait in a transaction
    /// that one of them does not see, as the rows of a document that changes do, is not approved: the user has not
    /// seen it so.
    std::function<std::vector<std::string>()> shownIn;
    /// Without a snapshot, the document is approved only as the window read it into its buffer: where another user has
    /// changed it since, the window shows it as it is now instead.
    bool approvesAsRead = false;

    // From here to the kind's routine all is one transaction, in which no message may be shown.
    /// Writes what the user has changed in the document: before an approval, after an unapproval.
    Handler storeEdits;
    /// The kind's checks of what is stored, made in the press's turn, so that what others approve meanwhile cannot
    /// slip past them.
    OnError refusalFails = showFileError;
    /// The rules of the document's set, which whose turn it is reads.
    OnError setFails = abandon;
    /// Whose turn it is.
    OnError orderFails = showFileError;
    /// The caption of a refusal by the order of an approval.
    std::string outOfTurnCaption = "Warning";
    /// In a set by group, group 1 is not refused, whatever the order says.
    bool firstGroupPasses = false;
    /// The edits, and the kind's routine, which checks again, marks the row and follows up.
    OnError writeFails = abandon;
    /// The routine's follow-up of the row that it marked, and the document read again.
    OnError followUpFails = abandon;
    /// The last step of the routine, where the kind has one: a loan's recalculation of the payrolls that it touches.
    OnError recalculateFails = abandon;

    /// After a press that went through, and the reload of the window's lists.
    Handler done;
};

/// Whether the user may act on the approver row in the buffer: it is the user's own, or a supervisor takes it back.
bool mayActOn(const ApproverTable& row);

/// Carries out one press on the document's approver row of this number. False when it was refused or failed.
bool decide(const ApprovalOptions& options, int approverNo, Decision decision);

} // namespace qarmo
