#pragma once

#include "approval/engine.h"
#include "frame/procedure.h"
#include "platform/framework/sql_list.h"

namespace qarmo {

struct PendingDeclaration {
    /// The captions and the error handling that the pending windows have in common are set for it.
    ApprovalOptions approval;
    std::vector<Column> columns;
    /// Besides the document and its employee.
    std::vector<Join> joins;
    /// Keeps the documents of the current period.
    Sql filter;
    /// That period, as the kind's Approve All takes it: the list's, whichever is current by the time it is pressed.
    Value period;
};

/// The documents of one kind that wait for the user's approval now, with Approve and Approve All, which takes the rows
/// that the list showed when it last read them, and tells of those that came in since.
/// The current one stands in its buffer, which is empty when there is none; follow it with list.onRow().
class PendingList {
public:
    explicit PendingList(PendingDeclaration declaration);

    /// The list above its two buttons.
    [[nodiscard]] Control panel();

private:
    [[nodiscard]] ListDeclaration waitingRows();
    void approveAll();

    PendingDeclaration pending_;

public:
    SqlList list;
};

/// An approver's in-tray: one tab for each kind, and one search entry that serves the tab in front.
class PendingWindow : public Procedure {
protected:
    struct Tray {
        std::string caption;
        PendingList& pending;
        /// Shows the current document, to the right of the list.
        Control details;
    };

    PendingWindow();
    void setTrays(const std::vector<Tray>& trays);

private:
    void search();

    TextField search_{200};
    SqlList* front_ = nullptr;
};

} // namespace qarmo
