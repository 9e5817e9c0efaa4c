#include "approval/kinds.h"

#include "platform/tenvi/session.h"

namespace qarmo {
namespace {

/// One condition for each column of the key, from the approver table's column and the document's.
template <class Compare>
Sql keyMatches(const ApprovalKind& kind, Compare compare) {
    const auto key = kind.documents.keyFields();
    Sql condition;
    for (std::size_t i = 0; i < key.size(); ++i)
        condition = condition && compare(*kind.approverKey.at(i), *key[i]);
    return condition;
}

/// Over the document's approver row of this number.
Sql ofApprover(const ApprovalKind& kind, const Sql& what, int approverNo) {
    return {"select ? from ? where ?", what, kind.approvers.source(),
            kind.approverRows() && equals(kind.approvers.ApproverNo, approverNo)};
}

} // namespace

Sql ApprovalKind::approverRows() const {
    return keyMatches(*this, equals);
}

Sql ApprovalKind::documentOfApprover() const {
    return keyMatches(*this, sameColumns);
}

Sql ApprovalKind::approverRow() const {
    return Sql::name(approvers.prefix());
}

std::string ApprovalKind::turnRefusal(int approverNo, int groupNo, bool approving, bool firstGroupPasses) const {
    // The routine knows a document by the kind, the employee, the payment period and the leave document's number. A
    // leave document has no period, and its employee is the stored one, which the routine reads itself; any other
    // document has no number.
    const auto key = documents.keyFields();
    const bool byNumber = key.size() == 1;
    const Sql none{"null"};
    const Sql arguments = Sql::joined({Sql::piece(code), byNumber ? none : Sql::piece(employee.value()),
                                       byNumber ? none : Sql::piece(key.at(1)->value()),
                                       byNumber ? Sql::piece(key.front()->value()) : none, Sql::piece(approverNo),
                                       Sql::piece(groupNo), Sql::piece(approving), Sql::piece(firstGroupPasses)});
    return selectValue<std::string>({"select PY_TurnRefusalNamingStep(?)", arguments});
}

std::string ApprovalKind::refusalOf(int approverNo, bool approving) const {
    return refusal ? selectValue<std::string>(ofApprover(*this, refusal(approverRow(), approving), approverNo)) : "";
}

void ApprovalKind::decide(int approverNo, bool approving, bool firstGroupPasses) const {
    std::vector<Sql> arguments{Sql{"array_agg(?)", approverRow()}, Sql::piece(approving), Sql::piece(Glo.CurrentLogin),
                               Sql::piece(firstGroupPasses)};
    for (const Value& argument : decisionArguments)
        arguments.push_back(Sql::piece(argument));
    execute(ofApprover(*this, routineCall(decision, arguments), approverNo));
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
