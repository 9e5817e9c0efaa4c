#pragma once

#include "approval/engine.h"
#include "platform/framework/sql_list.h"

namespace qarmo {

/// The Approve button of a list of documents. It gives the user's own approval of the current one, and never takes
/// one back.
class ListApproval {
public:
    ListApproval(SqlList& list, ApprovalOptions options);
    ListApproval(const ListApproval&) = delete;
    ListApproval& operator=(const ListApproval&) = delete;

    [[nodiscard]] Control button() const { return button_; }
    /// The current document waits for the user's approval.
    [[nodiscard]] bool isAwaited() const { return awaitedNo_ != 0; }

private:
    ApprovalOptions options_;
    Control button_;
    int awaitedNo_ = 0;
};

/// For a list whose form has an approval tab. An approval given there stands even if the form is cancelled, so the
/// list is read again whatever the answer.
Handler approvingForm(Handler form);

/// Selects the approver rows that are the user's own and still open.
Sql awaitsLogin(const ApproverTable& rows);

} // namespace qarmo
