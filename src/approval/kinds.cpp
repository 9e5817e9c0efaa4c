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

ApprovalKind::Answer ApprovalKind::decide(int approverNo, bool approving, bool firstGroupPasses) const {
    std::vector<Sql> arguments{Sql{"array_agg(?)", approverRow()}, Sql::piece(approving), Sql::piece(Glo.CurrentLogin),
                               Sql::piece(firstGroupPasses)};
    for (const Value& argument : decisionArguments)
        arguments.push_back(Sql::piece(argument));
    // Called once, as a column of its own: (f()).* would call it for each of its columns.
    const Row answer = selectRows({"with called as materialized (?) "
                                   "select coalesce((answer).refusal, ''), (answer).outOfTurn from called",
                                   ofApprover(*this, Sql{"? as answer", routineCall(decision, arguments)}, approverNo)})
                           .at(0);
    return {.refusal = answer.at(0).text(), .outOfTurn = answer.at(1).as<bool>()};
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
