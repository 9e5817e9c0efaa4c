#include "approval/pending.h"

#include "approval/list_approval.h"
#include "frame/row_security.h"
#include "platform/values/text.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

/// The database keeps, for each approver row, whether it still awaits an earlier group of a set that goes by group.
Sql awaitsNoEarlierGroup(const ApproverTable& rows) {
    return {"not ?.AwaitsEarlierGroup", Sql::name(rows.prefix())};
}

} // namespace

PendingList::PendingList(PendingDeclaration declaration) : pending_{std::move(declaration)}, list{waitingRows()} {
    pending_.approval.setFails = showFileError;
    pending_.approval.outOfTurnCaption = "Error";
    pending_.approval.firstGroupPasses = true;
    pending_.approval.shownIn = [this] { return std::vector{list.snapshotOfRead()}; };
    list.onRow([this] {
        if (!list.hasRow())
            pending_.approval.kind.documents.clear();
    });
}

ListDeclaration PendingList::waitingRows() {
    const ApprovalKind& kind = pending_.approval.kind;
    std::vector<Join> joins{{kind.documents, kind.documentOfApprover()}, {EMP, kind.employee}};
    joins.insert(joins.end(), pending_.joins.begin(), pending_.joins.end());
    return {.table = kind.approvers,
            .columns = pending_.columns,
            .joins = std::move(joins),
            .filter = pending_.filter && awaitsLogin(kind.approvers) && awaitsNoEarlierGroup(kind.approvers) &&
                      equals(kind.approved, 0) && visibleEmployees(),
            // Taken as the rows are read, it sees no row that came to wait after they were.
            .keepsSnapshot = true};
}

Control PendingList::panel() {
    const auto approve = [this] {
        decide(pending_.approval, pending_.approval.kind.approvers.ApproverNo, Decision::Approve);
    };
    const Control buttons =
        row({list.rowButton("Approve", approve), button("Approve All", [this] { approveAll(); }), spring()});
    list.control().width(48); // the names stay in sight beside the details
    return column({list.panel(), buttons.enabledWhen([this] { return list.hasRow(); })});
}

void PendingList::approveAll() {
    const ApprovalKind& kind = pending_.approval.kind;
    // An empty array, where the list shows nothing: without one, Approve All would take every waiting row.
    const Sql shown{"(?)", list.selectingRows({"coalesce(array_agg(?), '{}')", kind.approverRow()})};
    int cameSince = 0;
    attemptOrFileError([&] {
        cameSince = selectValue<int>(
            {"select ?", routineCall(kind.approveAll, {Sql::piece(Glo.SiteID1), Sql::piece(Glo.SiteID2),
                                                       Sql::piece(Glo.Entity1), Sql::piece(Glo.Entity2),
                                                       Sql::piece(pending_.period), Sql::piece(Glo.CurrentLogin), shown,
                                                       Sql{"?::pg_snapshot", list.snapshotOfRead()}})});
    });
    Window::current().refresh();
    if (cameSince > 0)
        message(cameSince == 1
                    ? "1 more row came in after the list was read, and was not approved."
                    : fmt::format("{} more rows came in after the list was read, and were not approved.", cameSince),
                "Information", Icon::Information);
}

PendingWindow::PendingWindow() : Procedure{"Pending Approval"} {
    setTitle("Pending Transaction Approval for User : " + trimmedRight(Glo.CurrentLogin.get()));
    setViewOnly(true);
}

void PendingWindow::setTrays(const std::vector<Tray>& trays) {
    front_ = &trays.at(0).pending.list;
    const Control tabs = sheet({});
    for (const Tray& tray : trays) {
        tabs.add(tab(tray.caption, {row({tray.pending.panel(), tray.details})})
                     .onSelected([this, list = &tray.pending.list] {
                         front_ = list;
                         // Each list is read as the window opens, and again only for a search that it has not had.
                         if (list->searchText() != search_.get())
                             search();
                         list->control().focus();
                     }));
    }
    const Control locator = entry("&Search:", search_).width(25).tip("Enter search data and press tab...").harmless();
    const Control clear = button("", [this] {
        search_.clear();
        search();
    });
    setLayout(column({row({locator.onAccept([this] { search(); }), clear.icon(Icon::Clear).tip("Clear Locator")}), tabs,
                      row({spring(), exitButton().icon(Icon::Exit)})}));
}

void PendingWindow::search() {
    front_->searchFor(search_);
    // The list drops a text that its sort column cannot hold.
    search_ = front_->searchText();
}

} // namespace qarmo
