/*
 * Builds the columns and joins from which a list is declared. The setters change the column in
 * place and return it, so that calls can be chained; fields are kept by address and must outlive
 * the declaration.
 */
#include "platform/framework/list_declaration.h"

namespace qarmo {

// The sort caption starts as a copy of look.heading, so `look` must stay declared before it.
Column::Column(std::string heading, Field& field, std::optional<Picture> picture)
    : look{.heading = std::move(heading)}, field{&field}, expression{storedColumn(field)}, picture{picture} {}

// Leaves `field` null, which marks the column as computed.
Column::Column(std::string heading, Sql expression, Picture picture)
    : look{.heading = std::move(heading)}, expression{std::move(expression)}, picture{picture} {}

Column& Column::tick(Value when) {
    look.tick = true;
    tickedValue = std::move(when);
    return *this;
}

Column& Column::named(Choices codes) {
    this->codes = std::move(codes);
    return *this;
}

Column& Column::under(std::string group) {
    look.group = std::move(group);
    return *this;
}

Column& Column::sortedAs(std::string caption) {
    sortCaption = std::move(caption);
    return *this;
}

Column& Column::freeze() {
    look.frozen = true;
    return *this;
}

Column& Column::shownIf(bool shown) {
    look.hidden = !shown;
    return *this;
}

Column& Column::needs(std::string right) {
    this->right = std::move(right);
    return *this;
}

Column& Column::returnsWithRight() {
    collapseLasts = false;
    return *this;
}

Column& Column::editable(std::function<bool()> rule) {
    isEditable = true;
    this->rule = std::move(rule);
    return *this;
}

Column& Column::lookup(Handler pick) {
    this->pick = std::move(pick);
    return *this;
}

ListDeclaration sortedByEveryColumn(ListDeclaration list) {
    // Each column needs a field here, so a list with a computed column cannot be passed. The
    // entries are added after any sorts already declared.
    for (const Column& column : list.columns)
        list.sorts.emplace_back(column.sortCaption, *column.field);
    return list;
}

// Pairs key fields and columns by position: with a key of two fields, key[0] is compared with
// columns[0] and key[1] with columns[1], while a single column throws.
Sql Join::keyEquals(const Table& joined, const std::vector<const Field*>& columns) {
    const auto key = joined.keyFields();
    if (key.size() != columns.size())
        throw std::logic_error{std::string{"The join does not match the key of "} + joined.tableName()};
    Sql condition;
    for (std::size_t i = 0; i < key.size(); ++i)
        condition = condition && sameColumns(*key[i], *columns[i]);
    return condition;
}

} // namespace qarmo
