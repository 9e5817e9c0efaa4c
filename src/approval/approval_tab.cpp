/*
 * Shows a document's approvers and its approval set on a form's tab, and lets the highlighted
 * approver's mark be set or taken back. The row handler first derives the button's caption, its
 * enabling and its decision from the buffered approver row, then reads the set's texts from the
 * database. A press hands that decision to decide, which tests the row again inside its
 * transaction.
 */
#include "approval/approval_tab.h"

#include "tables/suite/KVAPPROVALSETDTL.h"

namespace qarmo {
namespace {

/// The form shows the document as it read it.
ApprovalOptions approvingAsRead(ApprovalOptions options) {
    options.approvesAsRead = true;
    return options;
}

} // namespace

// Members are initialised in the order of their declaration: approverList reads options_, and tab_
// takes in the controls made before it.
ApprovalTab::ApprovalTab(ApprovalOptions options, Wording wording)
    : options_{approvingAsRead(std::move(options))}, wording_{std::move(wording)}, approvers_{approverList()},
      characteristic_{
          group("Approval Characteristic", {display("", order_), display("", minimum_), display("", setName_)})},
      button_{qarmo::button("Approve", [this] { press(); }).enabledWhen([this] { return mayAct_; })},
      tab_{qarmo::tab("Approval", {approvers_.panel(), characteristic_, row({button_, spring()})})} {
    approvers_.onRow([this] {
        showRow();
        showCharacteristic();
    });
}

ListDeclaration ApprovalTab::approverList() const {
    ApproverTable& rows = options_.kind.approvers;
    return {.table = rows,
            .columns = {Column{"A", rows.Approved}.tick(),
                        {"Group No", rows.GroupNo, "@n3"},
                        {"Approver No", rows.ApproverNo},
                        {"Approver ID", rows.ApproverID},
                        {"Approved Date", rows.ApprovedDate}},
            .liveFilter = [this] { return options_.kind.approverRows(); },
            .order = {&rows.ApproverNo},
            .status = secondListStatus};
}

void ApprovalTab::showRow() {
    const ApprovalKind& kind = options_.kind;
    offered_ = kind.approvers.Approved == 1 ? Decision::Unapprove : Decision::Approve;
    mayAct_ = approvers_.hasRow() && mayActOn(kind.approvers);
    // Counts over all the document's approver rows: one mark is enough, whichever row is
    // highlighted.
    anyApproved_ = countRows(kind.approvers, kind.approverRows() && equals(kind.approvers.Approved, 1)) > 0;
    button_.setCaption(offered_ == Decision::Approve ? "Approve" : "Unapprove");
    tab_.setCaption(anyApproved_ && kind.approved == 1 ? "Approved" : "Approval");
}

void ApprovalTab::showCharacteristic() {
    const ApprovalKind& kind = options_.kind;
    KVAPPROVALSETDTL set;
    characteristic_.show(set.fetch(kind.ask(kind.setFunction)));
    // Grouping matters only in a sequential set: with Sequential 0 and GroupApproval 1 the text is
    // still "Not Sequential".
    order_ = set.Sequential != 1 ? "Not Sequential" : set.GroupApproval == 1 ? wording_.byGroup : wording_.byUser;
    minimum_ = set.Partial == 1 ? "Partial, Minimal = " + set.Minimal.value().text() : "Not Partial";
    setName_ = selectValue<std::string>({"select Description from KVApprovalSet where AppSetID = ?", set.AppSetID});
}

void ApprovalTab::press() {
    if (approvers_.update())
        decide(options_, options_.kind.approvers.ApproverNo, offered_);
}

} // namespace qarmo
