#pragma once

#include "tables/payroll/PeriodApproverTable.h"

#include <functional>

namespace qarmo {

/// A kind of document that is approved. "The document" is always the one in this thread's buffer of its table.
/// What approving one asks and does is the kind's routines in the database; each kind's folder defines its own.
struct ApprovalKind {
    /// Selects the document's rows of the approver table.
    [[nodiscard]] Sql approverRows() const;
    /// Joins the two tables.
    [[nodiscard]] Sql documentOfApprover() const;
    /// The approver row as a whole, in a statement over the approver table: the kind's routines take it so.
    [[nodiscard]] Sql approverRow() const;
    /// What the kind's routine answers of a row that it did not mark.
    struct Answer {
        /// Why not; empty when it was marked.
        std::string refusal;
        /// The refusal is that of the order of approval, not of the kind's checks of what is stored.
        bool outOfTurn = false;
    };
    /// The kind's routine: checks, marks and follows up the document's approver row of this number.
    [[nodiscard]] Answer decide(int approverNo, bool approving, bool firstGroupPasses) const;
    /// Calls a function that takes the document's key, the kind's code and these further arguments.
    [[nodiscard]] int ask(std::string_view function, const std::vector<Value>& arguments = {}) const;

    const char* code;
    Table& documents;
    const TextField& employee;
    /// Kept by the database, never written here.
    const IntegerField& approved;
    ApproverTable& approvers;
    /// The approver table's columns that hold the document's key.
    std::vector<const Field*> approverKey;

    /// The kind's routine that checks, marks and follows up approver rows. It takes an array of them, whether they are
    /// approved, the login and whether the first group of a set by group may always approve. It answers how many it
    /// marked and, of a single row that it did not mark, the refusal and whether it was the order's.
    const char* decision = nullptr;
    /// Further arguments of that routine, where a window asks it for less than the kind's whole follow-up, or for its
    /// refusals in another order.
    std::vector<Value> decisionArguments;
    /// Approve All of the kind's pending list.
    const char* approveAll = nullptr;

    const char* setFunction = "GetPK_Approval";
    /// If given, an approval cannot be taken back once this payment period is posted.
    const IntegerField* postedWith = nullptr;
};

/// A document that an employee has once in a payment period.
template <class Documents>
ApprovalKind periodKind(const char* code, Documents& documents, PeriodApproverTable& approvers, const char* decision,
                        const char* approveAll) {
    return {.code = code,
            .documents = documents,
            .employee = documents.EmpID,
            .approved = documents.Approved,
            .approvers = approvers,
            .approverKey = {&approvers.EmpID, &approvers.PmtID},
            .decision = decision,
            .approveAll = approveAll};
}

} // namespace qarmo
