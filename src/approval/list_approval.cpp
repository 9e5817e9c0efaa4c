/*
 * Gives a list an Approve button for the signed-in user's own waiting approver row: the row
 * handler looks up that row's number, and a press passes it to decide along with the list's
 * snapshot.
 */
#include "approval/list_approval.h"

#include "platform/tenvi/session.h"
#include "platform/window/window.h"

namespace qarmo {

Handler approvingForm(Handler form) {
    return [form = std::move(form)] {
        form();
        Window& list = Window::current();
        // Queued on the list's window, which is the current one again once the form has returned.
        list.post([&list] { list.refresh(); });
    };
}

Sql awaitsLogin(const ApproverTable& rows) {
    return Sql{"? = rtrim(?)", storedColumn(rows.ApproverID), Glo.CurrentLogin} &&
           Sql{"? = 0", storedColumn(rows.Approved)};
}

ListApproval::ListApproval(SqlList& list, ApprovalOptions options)
    : options_(std::move(options)),
      button_(list.rowButton("Approve", [this] { decide(options_, awaitedNo_, Decision::Approve); })) {
    if (!list.declaration().keepsSnapshot)
        throw std::logic_error{"A list that approves its rows keeps the snapshot in which it read them."};
    // A row whose document changed after the list read it is not approved as the list showed it.
    options_.shownIn = [&list] { return std::vector{list.snapshotOfRead()}; };
    button_.enabledWhen([this] { return isAwaited(); });
    list.onRow([this] {
        const ApprovalKind& kind = options_.kind;
        // Looked up anew for each document, as the same user may be approver 1 of one and 3 of the
        // next.
        awaitedNo_ = lookUp(kind.approvers.ApproverNo, kind.approverRows() && awaitsLogin(kind.approvers)).as<int>();
    });
}

} // namespace qarmo
