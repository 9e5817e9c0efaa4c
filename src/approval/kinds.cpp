#include "approval/kinds.h"

#include "tables/additions_deductions/PY_ADPayroll.h"
#include "tables/additions_deductions/PY_ADPayrollApproval.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveApproval.h"
#include "tables/leave_loans/PY_Loan.h"
#include "tables/leave_loans/PY_LoanApproval.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollApproval.h"

namespace qarmo {
namespace {

/// A document that an employee has once in a payment period.
template <class Documents>
ApprovalKind periodKind(const char* code, const char* name, Documents& documents, PeriodApproverTable& approvers) {
    return {.code = code,
            .name = name,
            .loggedAt = " at payment Period ",
            .documents = documents,
            .employee = documents.EmpID,
            .approved = documents.Approved,
            .approvers = approvers,
            .approverKey = {&approvers.EmpID, &approvers.PmtID}};
}

/// One condition for each column of the key, from the approver table's column and the document's.
template <class Compare>
Sql keyMatches(const ApprovalKind& kind, Compare compare) {
    const auto key = kind.documents.keyFields();
    Sql condition;
    for (std::size_t i = 0; i < key.size(); ++i)
        condition = condition && compare(*kind.approverKey.at(i), *key[i]);
    return condition;
}

/// The document as the routines of the order know it: the kind, the employee, the payment period and the leave
/// document's number. A leave document has no period, and any other no number.
template <class Piece>
std::vector<Sql> documentOfTurn(const ApprovalKind& kind, Sql employee, Piece piece) {
    const auto key = kind.documents.keyFields();
    const bool byNumber = key.size() == 1;
    return {Sql::piece(kind.code), std::move(employee), byNumber ? Sql{"null"} : piece(*key.at(1)),
            byNumber ? piece(*key.front()) : Sql{"null"}};
}

} // namespace

ApprovalKind ApprovalKind::payroll() {
    ApprovalKind kind = periodKind("PY", "Payroll", PYR, PYRA);
    kind.postedWith = &PYR.PmtID;
    return kind;
}

ApprovalKind ApprovalKind::adPayroll() {
    ApprovalKind kind = periodKind("PA", "A/D Payroll", PAPY, PAPYA);
    kind.postedWith = &PAPY.PmtID;
    return kind;
}

ApprovalKind ApprovalKind::loan() {
    ApprovalKind kind = periodKind("PN", "Loan", PYL, PYLA);
    kind.loggedAt = " at PmtID ";
    return kind;
}

ApprovalKind ApprovalKind::leave() {
    return {.code = "PL",
            .name = "Leave",
            .loggedAt = " at Leave No ",
            .documents = LEA,
            .employee = LEA.EmpID,
            .approved = LEA.Approved,
            .approvers = LEAA,
            .approverKey = {&LEAA.DocNo},
            .setFunction = "PY_GetPKLeave_Approval",
            .approveFunction = "PY_KV_AllowedToApprove",
            .unapproveFunction = "PY_KV_AllowedToUnapprove"};
}

Sql ApprovalKind::approverRows() const {
    return keyMatches(*this, equals);
}

Sql ApprovalKind::documentOfApprover() const {
    return keyMatches(*this, sameColumns);
}

bool ApprovalKind::isTurn(int approverNo, int groupNo, bool approving) const {
    const auto value = [](const Field& column) { return Sql::piece(column.value()); };
    // A leave document's employee is the stored one, which the routine reads itself.
    const bool byNumber = documents.keyFields().size() == 1;
    std::vector<Sql> arguments = documentOfTurn(*this, byNumber ? Sql{"null"} : value(employee), value);
    arguments.insert(arguments.end(), {Sql::piece(approverNo), Sql::piece(groupNo), Sql::piece(approving)});
    return selectValue<bool>({"select PY_IsTurn(?)", Sql::joined(arguments)});
}

int ApprovalKind::ask(std::string_view function, const std::vector<Value>& arguments) const {
    std::vector<Sql> all;
    for (const Field* column : documents.keyFields())
        all.push_back(Sql::piece(column->value()));
    all.push_back(Sql::piece(code));
    for (const Value& argument : arguments)
        all.push_back(Sql::piece(argument));
    return selectValue<int>({"select ?", routineCall(function, all)});
}

} // namespace qarmo
