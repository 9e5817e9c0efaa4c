#include "platform/framework/list_query.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace qarmo {
namespace {

/// Codes are collated byte by byte, under which lower() would know ASCII only.
Sql folded(const Sql& text) {
    return {"lower((?)::text collate \"default\")", text};
}

Sql sortKey(const Field& field) {
    // Keys stay as they are, so that their index gives the order.
    if (field.type() == Field::Type::Text && !field.is(Key) && !field.is(Refers))
        return {"? collate \"C\"", folded(storedColumn(field))};
    return storedColumn(field);
}

/// The table's rows in the page's order that are taken for each row that the page needs. The rest of the filter
/// (who may see whom) mostly hides fewer than half of them; where it hides more, the page comes out short and the
/// whole list is sorted instead, so a wrong guess costs time, never a row.
constexpr int candidatesPerRow = 2;
/// A page further from either end than this many candidates is as soon found by sorting the whole list, whose
/// statement the server can plan once for any page.
constexpr int mostCandidates = 2'000;

/// A table filter is asked of the table alone, before the joins, so it may not name a joined table's column: the
/// statement would still run, joining every row again, and the list would be as slow as without it.
void refuseJoinedColumns(const ListDeclaration& list) {
    const std::string filter = list.tableFilter.text();
    for (const Join& join : list.joins)
        if (filter.find(Sql::name(join.table->prefix()).text() + ".") != std::string::npos)
            throw std::logic_error{fmt::format("The table filter of a list of {} names a column of the joined {}",
                                               list.table.tableName(), join.table->tableName())};
}

} // namespace

ListQuery::ListQuery(const ListDeclaration& list) : list_{list} {
    refuseJoinedColumns(list_);
}

Sql ListQuery::sources() const {
    std::vector<Sql> tables{list_.table.source()};
    for (const Join& join : list_.joins)
        tables.push_back({"left join ? on ?", join.table->source(), join.on});
    return Sql::joined(tables, " ");
}

Sql ListQuery::rows(const Sql& among) const {
    return {"from ? where ?", sources(), Sql{"true"} && filter && list_.tableFilter && search && among};
}

// The first rows of the list are among the first rows of its table in the same order. When there are enough of them
// there, they are the same rows, since every row of the list that sorts before one of them is there too. A search
// mostly leaves fewer rows than a page, and then only the whole list can tell whether it ends there. In the order of
// its key, the table's index gives the list's rows one by one, so that the server stops after the page anyway.
Sql ListQuery::candidates(const Sql& inOrder, int needed) const {
    const auto ofTable = [this](const Field* field) { return &tableOf(*field) == &list_.table; };
    if (list_.tableFilter.empty() || !search.empty() || !order.field || !ofTable(order.field) || order.field->is(Key) ||
        !std::ranges::all_of(order.then, ofTable) || needed * candidatesPerRow > mostCandidates)
        return {};
    std::vector<Sql> key;
    for (const Field* field : list_.table.keyFields())
        key.push_back(storedColumn(*field));
    const Sql keys = Sql::joined(key);
    return {"(?) in (select ? from ? where ? order by ? limit ?)",
            keys,
            keys,
            list_.table.source(),
            list_.tableFilter,
            inOrder,
            needed * candidatesPerRow};
}

Sql ListQuery::ordering(bool reversed) const {
    const bool isOwnKey = order.field && order.field->is(Key) && &tableOf(*order.field) == &list_.table;
    const Sql first = order.field ? sortKey(*order.field) : order.expression;
    // None sorts as the lowest value.
    std::vector<Sql> terms{order.descending != reversed ? Sql{"? desc?", first, isOwnKey ? Sql{} : Sql{" nulls last"}}
                                                        : Sql{"??", first, isOwnKey ? Sql{} : Sql{" nulls first"}}};
    const Sql direction = reversed ? Sql{" desc"} : Sql{};
    for (const Field* field : order.then)
        terms.push_back({"??", sortKey(*field), direction});
    for (const Field* field : list_.table.keyFields())
        terms.push_back({"??", storedColumn(*field), direction});
    return Sql::joined(terms);
}

std::vector<Row> ListQuery::pageIn(const Sql& order, int skipped, int count, bool snapshot) const {
    std::vector<Sql> columns;
    for (const Column& column : list_.columns)
        columns.push_back(column.expression);
    for (const Field* field : list_.table.keyFields())
        columns.push_back(storedColumn(*field));
    if (snapshot)
        columns.emplace_back("pg_current_snapshot()::text");
    const auto pageAmong = [&](const Sql& among) {
        return selectRows(
            {"select ? ? order by ? limit ? offset ?", Sql::joined(columns), rows(among), order, count, skipped});
    };
    if (const Sql among = candidates(order, skipped + count); !among.empty())
        // A short page may be the end of the list, or what the rest of the filter left: only the whole list can tell.
        if (std::vector<Row> page = pageAmong(among); std::ssize(page) == count)
            return page;
    return pageAmong({});
}

std::vector<Row> ListQuery::page(int first, int count) const {
    return pageIn(ordering(), first, count);
}

std::pair<std::vector<Row>, std::string> ListQuery::firstPageAndSnapshot(int count) const {
    std::vector<Row> rows = pageIn(ordering(), 0, count, true);
    // Of no rows, the snapshot says nothing: a list that shows none gives none to act on.
    std::string snapshot =
        rows.empty() ? selectValue<std::string>("select pg_current_snapshot()::text") : rows.front().back().text();
    for (Row& row : rows)
        row.pop_back();
    return {std::move(rows), std::move(snapshot)};
}

std::vector<Row> ListQuery::pageBeforeLast(int after, int count) const {
    std::vector<Row> rows = pageIn(ordering(true), after, count);
    std::ranges::reverse(rows);
    return rows;
}

int ListQuery::count() const {
    return selectValue<int>({"select count(*) ?", rows()});
}

Sql ListQuery::selecting(const Sql& columns) const {
    return {"select ? ?", columns, rows()};
}

int ListQuery::position(const Sql& condition, int from) const {
    return selectValue<int>({"select place from (select row_number() over (order by ?) place, ? wanted ?) listed "
                             "where wanted order by place <= ?, place limit 1",
                             ordering(), condition, rows(), from}) -
           1;
}

Sql ListQuery::keyOf(const Row& pageRow) const {
    Sql isRow;
    auto key = pageRow.begin() + std::ssize(list_.columns);
    for (const Field* field : list_.table.keyFields())
        isRow = isRow && equals(*field, *key++);
    return isRow;
}

bool ListQuery::load(const Row& pageRow, const Table* spared) const {
    std::vector<Table*> tables{&list_.table};
    std::vector<Sql> columns{list_.table.allColumns()};
    for (const Join& join : list_.joins) {
        tables.push_back(join.table);
        columns.push_back(join.table->allColumns());
    }
    const auto found = selectRows({"select ? from ? where ? limit 1", Sql::joined(columns), sources(), keyOf(pageRow)});
    if (found.empty())
        return false;
    auto values = found.front().begin();
    for (Table* table : tables) {
        const auto end = values + std::ssize(table->fields());
        if (table != spared) {
            if (std::all_of(values, end, [](const Value& value) { return value.isNull(); }))
                table->clear();
            else
                table->load(values);
        }
        values = end;
    }
    return true;
}

Sql ListQuery::beginningWith(const std::string& typed) const {
    return {"starts_with(? collate \"C\", ? collate \"C\")", folded(order.expression), folded(Sql::piece(typed))};
}

Sql ListQuery::matching(const std::string& typed) const {
    if (typed.empty())
        return {};
    switch (order.field ? order.field->type() : Field::Type::Text) {
    case Field::Type::Text:
        return beginningWith(typed);
    case Field::Type::Date:
        return {"? = ?", order.expression, Picture{"@D10-"}.parse(typed)};
    case Field::Type::Time:
        return {"? = ?", order.expression, Picture{"@t3"}.parse(typed)};
    default:
        return {"? = ?::numeric", sqlColumn(*order.field), Picture{"@n-30.8"}.parse(typed)};
    }
}

} // namespace qarmo
