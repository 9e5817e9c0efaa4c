#pragma once

#include "tables/payroll/ApproverTable.h"

namespace qarmo {

/// A kind of document that is approved. "The document" is always the one in this thread's buffer of its table.
struct ApprovalKind {
    static ApprovalKind payroll();
    static ApprovalKind adPayroll();
    static ApprovalKind leave();
    static ApprovalKind loan();

    /// Selects the document's rows of the approver table.
    [[nodiscard]] Sql approverRows() const;
    /// Joins the two tables.
    [[nodiscard]] Sql documentOfApprover() const;
    /// Whether the document's approver of this number and group may approve, or else unapprove, now.
    [[nodiscard]] bool isTurn(int approverNo, int groupNo, bool approving) const;
    /// Calls a function that takes the document's key, the kind's code and these further arguments.
    [[nodiscard]] int ask(std::string_view function, const std::vector<Value>& arguments = {}) const;

    const char* code;
    /// In the exception log: the kind's name, and what stands before the last column of a document's key.
    const char* name;
    const char* loggedAt;

    Table& documents;
    const TextField& employee;
    /// Kept by the database, never written here.
    const IntegerField& approved;
    ApproverTable& approvers;
    /// The approver table's columns that hold the document's key.
    std::vector<const Field*> approverKey;

    const char* setFunction = "GetPK_Approval";
    const char* approveFunction = "KV_AllowedToApprove";
    const char* unapproveFunction = "KV_AllowedToUnapprove";
    /// If given, an approval cannot be taken back once this payment period is posted.
    const IntegerField* postedWith = nullptr;
};

} // namespace qarmo
