/*
 * Moves single rows between a record's fields and its database table, and keeps a write from going
 * over another user's change. A fetch selects the columns in field order, and load() puts the row
 * into the fields and into loaded_, the copy against which changes are later judged. update(),
 * updateOnly() and remove() put the values they expect into the statement's own condition; when
 * that finds no row, untilUnchanged() reads the row again and either repeats the statement or
 * throws. listed_ overlays loaded_ for columns that a list showed, until the next load() drops it.
 */
#include "platform/framework/table.h"

#include <algorithm>
#include <utility>

namespace qarmo {
namespace {

// A reference to none goes to the database as null rather than as 0 or an empty text, which is why
// equals() and between() treat such columns apart.
Value stored(const Field& field) {
    return field.is(Refers) && field.empty() ? Value{} : field.value();
}

Sql whereClause(const Sql& condition) {
    return condition.empty() ? Sql{} : Sql{" where ?", condition};
}

// The clauses follow the table without spaces in the pattern, because each brings its own leading
// space. Ordering by the key makes the first row the one with the lowest key; a table without key
// fields gets no order.
Sql firstRow(const Table& table, const Sql& columns, const Sql& condition) {
    std::vector<Sql> order;
    for (const Field* field : table.keyFields())
        order.push_back(storedColumn(*field));
    return {"select ? from ??? limit 1", columns, table.source(), whereClause(condition),
            order.empty() ? Sql{} : Sql{" order by ?", Sql::joined(order)}};
}

DatabaseError vanished() {
    return DatabaseError{"This record is no longer there. Another user may have deleted it."};
}

/// What a null in a referring column stands for.
Sql noneOf(const Field& field) {
    return field.type() == Field::Type::Text ? Sql{"''"} : Sql{"0"};
}

/// The column holds the value as a buffer reads it: unlike equals(), a null in any column is 0 or empty.
Sql holds(const Field& column, const Value& value) {
    const Value held = column.converted(value);
    // A buffer that read a null as 0 expects 0, so the test becomes coalesce(column, 0) = 0 and
    // finds the null as well. For 5 it is left to equals().
    if (!held.isNull() && held == column.converted({}))
        return {"coalesce(?, ?) = ?", storedColumn(column), noneOf(column), held};
    return equals(column, value);
}

/// Another user's value is not written over, unless it is the one being written.
bool isGuarded(const Field& column) {
    return !column.is(Stamp);
}

/// How often a write or a delete is tried again when its row was changed meanwhile and then changed back.
constexpr int writeTries = 3;

} // namespace

std::vector<Field*> Table::keyFields() const {
    std::vector<Field*> key;
    std::ranges::copy_if(fields(), std::back_inserter(key), [](const Field* field) { return field->is(Key); });
    return key;
}

Sql Table::source() const {
    return {"? as ?", Sql::name(table_), Sql::name(prefix())};
}

// The order of fields() is a contract: load(), takeStored() and the comparisons find a column's
// value in a row by its field's position.
Sql Table::allColumns() const {
    std::vector<Sql> columns;
    for (const Field* field : fields())
        columns.push_back(storedColumn(*field));
    return Sql::joined(columns);
}

bool Table::fetchKey(const Row& key) {
    const auto columns = keyFields();
    // Values and key fields are paired by position, so the counts must agree before the loops
    // index both.
    if (columns.size() != key.size())
        throw std::logic_error{std::string{"The values do not match the key of "} + table_};
    Sql condition;
    for (std::size_t i = 0; i < key.size(); ++i)
        condition = condition && equals(*columns[i], key[i]);
    if (fetchWhere(condition))
        return true;
    // fetchWhere() has cleared the fields by now, so the key can only go in after it. loaded_
    // stays empty, and the buffer counts as a new row with this key.
    for (std::size_t i = 0; i < key.size(); ++i)
        columns[i]->set(key[i]);
    return false;
}

bool Table::fetchWhere(const Sql& condition) {
    const auto rows = selectRows(firstRow(*this, allColumns(), condition));
    if (rows.empty())
        clear();
    else
        load(rows.front().begin());
    return isLoaded();
}

bool Table::reread() {
    Row key;
    // The key as loaded goes before one typed since: with 5 loaded and 7 typed over it, the row
    // with key 5 is read.
    for (const Field* field : keyFields())
        key.push_back(isLoaded() ? loadedValue(*field) : field->value());
    return fetchKey(key);
}

void Table::insert() {
    std::vector<Sql> names;
    std::vector<Sql> values;
    for (const Field* field : fields()) {
        names.push_back(Sql::name(field->name()));
        values.push_back(Sql::piece(stored(*field)));
    }
    // The result is a temporary that lives until load() has returned, so the iterator into its
    // first row stays valid.
    load(selectRows({"insert into ? (?) values (?) returning ?", source(), Sql::joined(names), Sql::joined(values),
                     allColumns()})
             .at(0)
             .begin());
}

// Going by the key as loaded lets the key itself be changed: with 5 loaded and 7 typed, the update
// sets 7 where the key is 5.
Sql Table::isLoadedRow() const {
    if (!isLoaded())
        throw vanished();
    Sql condition;
    for (const Field* field : keyFields())
        condition = condition && equals(*field, loadedValue(*field));
    return condition;
}

Row Table::write(const std::vector<Field*>& columns) {
    std::vector<Sql> changes;
    Sql unchangedMeanwhile = isLoadedRow();
    for (const Field* field : columns) {
        changes.push_back({"? = ?", Sql::name(field->name()), stored(*field)});
        // With 10 loaded and 12 typed, the row is found while the column holds 10 or 12. If it
        // holds 11, the statement finds no row and so writes none of the columns.
        if (isGuarded(*field))
            unchangedMeanwhile = unchangedMeanwhile &&
                                 Sql{"(? or ?)", holds(*field, loadedValue(*field)), holds(*field, field->value())};
    }
    // An update with nothing to set would be no valid SQL, so the row is only selected. The caller
    // still gets it as now stored, or the error that it has vanished.
    const Sql statement = changes.empty() ? firstRow(*this, allColumns(), isLoadedRow())
                                          : Sql{"update ? set ? where ? returning ?", source(), Sql::joined(changes),
                                                unchangedMeanwhile, allColumns()};
    Row written;
    untilUnchanged(
        [&] {
            auto rows = selectRows(statement);
            if (rows.empty())
                return false;
            written = std::move(rows.front());
            return true;
        },
        [&](const Row& stored) { return changesAmong(columns, stored); }, ChangedMeanwhile::Act::Save);
    return written;
}

void Table::untilUnchanged(const std::function<bool()>& attempt,
                           const std::function<std::vector<ChangedMeanwhile::Change>(const Row&)>& changesIn,
                           ChangedMeanwhile::Act act) {
    for (int tries = 1; !attempt(); ++tries) {
        const Row stored = storedNow();
        // No change to name means that the row was changed back between the statement and this
        // read, so the statement is worth another try. After the third failure ChangedMeanwhile is
        // thrown even with an empty list.
        if (auto changed = changesIn(stored); !changed.empty() || tries == writeTries)
            refuseTaking(stored, std::move(changed), act);
    }
}

Row Table::storedNow() const {
    auto now = selectRows(firstRow(*this, allColumns(), isLoadedRow()));
    if (now.empty())
        throw vanished();
    return std::move(now.front());
}

void Table::refuseTaking(const Row& stored, std::vector<ChangedMeanwhile::Change> changes, ChangedMeanwhile::Act act) {
    // Taken before the throw, so that a handler finds the buffer already resting on the stored
    // row. The list of changes must be complete by then, because this replaces the loaded values
    // it was compared with.
    takeStored(stored);
    throw ChangedMeanwhile{*this, std::move(changes), stored, act};
}

std::vector<ChangedMeanwhile::Change> Table::changesAmong(const std::vector<Field*>& columns, const Row& stored) const {
    std::vector<ChangedMeanwhile::Change> changes;
    for (const Field* field : columns) {
        const Value now = field->converted(stored.at(std::ranges::find(fields(), field) - fields().begin()));
        // With 10 loaded and 12 typed, a stored 11 is reported, while a stored 12 is not, since
        // both users wanted the same.
        if (isGuarded(*field) && now != loadedValue(*field) && now != field->value())
            changes.push_back({field, now});
    }
    return changes;
}

// Unlike changesAmong(), this looks at every guarded column and ignores what was typed: a delete
// depends on what the user saw.
std::vector<ChangedMeanwhile::Change> Table::changesSinceRead(const Row& stored) const {
    std::vector<ChangedMeanwhile::Change> changes;
    for (std::size_t i = 0; i < fields().size(); ++i)
        if (const Field& field = *fields()[i]; isGuarded(field) && field.converted(stored.at(i)) != readValue(field))
            changes.push_back({&field, field.converted(stored.at(i))});
    return changes;
}

void Table::update() {
    std::vector<Field*> changed;
    std::ranges::copy_if(fields(), std::back_inserter(changed),
                         [this](const Field* field) { return field->value() != loadedValue(*field); });
    // The whole row is loaded, so changes that others made to columns not written here arrive in
    // the buffer too.
    load(write(changed).begin());
}

void Table::updateOnly(const std::vector<Field*>& columns) {
    const Row written = write(columns);
    for (const Field* field : columns) {
        const auto column = std::ranges::find(fields(), field) - fields().begin();
        // Only these columns count as saved now. Values typed in others still differ from loaded_,
        // so the next update() finds them.
        loaded_.at(column) = field->converted(written.at(column));
    }
}

void Table::takeStored(const ChangedMeanwhile& changed) {
    if (&changed.row() == this)
        takeStored(changed.stored());
}

void Table::takeStored(const Row& stored) {
    listed_.clear();
    for (std::size_t i = 0; i < fields().size(); ++i) {
        Field& field = *fields()[i];
        const Value typed = field.value();
        field.set(stored.at(i));
        // With 10 loaded, 12 typed and 11 stored, loaded_ becomes 11 and the field gets its 12
        // back. A field still at 10 was not typed in and keeps the 11.
        if (typed != std::exchange(loaded_.at(i), field.value()))
            field.set(typed);
    }
}

void Table::keepTyped(const std::function<void()>& write) {
    const Snapshot typed = snapshot();
    try {
        write();
    } catch (const ChangedMeanwhile& changed) {
        // This must come before takeStored(), which tells typed values from untouched ones by the
        // old loaded_. The write may have changed both, and restore() brings both back.
        restore(typed);
        takeStored(changed);
        throw;
    } catch (...) {
        restore(typed);
        throw;
    }
}

void Table::remove() {
    // In the same statement, so that a row that another user changes at this moment is not deleted unseen either.
    Sql unchangedMeanwhile = isLoadedRow();
    for (const Field* field : fields())
        if (isGuarded(*field))
            unchangedMeanwhile = unchangedMeanwhile && holds(*field, readValue(*field));
    untilUnchanged([&] { return deleteRows(*this, unchangedMeanwhile) > 0; },
                   [this](const Row& stored) { return changesSinceRead(stored); }, ChangedMeanwhile::Act::Delete);
    // The fields keep their values, but the buffer no longer stands for a stored row, so a later
    // update() or remove() throws.
    loaded_.clear();
    listed_.clear();
}

void Table::requireUnchangedSinceRead(ChangedMeanwhile::Act act) {
    const Row stored = storedNow();
    if (auto changed = changesSinceRead(stored); !changed.empty())
        refuseTaking(stored, std::move(changed), act);
}

// To be called after the row is loaded, because load() empties the list again.
void Table::listedAs(std::vector<std::pair<const Field*, Value>> cells) {
    listed_ = std::move(cells);
}

void Table::clear() {
    for (Field* field : fields())
        field->clear();
    loaded_.clear();
    listed_.clear();
}

Value Table::loadedValue(const Field& column) const {
    // Fields are found by address, so the column must belong to this very buffer; for one of
    // another instance at() throws.
    return isLoaded() ? loaded_.at(std::ranges::find(fields(), &column) - fields().begin()) : column.converted({});
}

Value Table::readValue(const Field& column) const {
    const auto listed = std::ranges::find(listed_, &column, &std::pair<const Field*, Value>::first);
    return listed == listed_.end() ? loadedValue(column) : column.converted(listed->second);
}

Table::Snapshot Table::snapshot() const {
    Snapshot copy{.loaded = loaded_};
    for (const Field* field : fields())
        copy.values.push_back(field->value());
    return copy;
}

void Table::restore(const Snapshot& snapshot) {
    // load() also fills loaded_ with the typed values, so the saved loaded_ has to follow it. The
    // other way round, unsaved changes would pass for stored ones.
    load(snapshot.values.begin());
    loaded_ = snapshot.loaded;
}

void Table::load(Row::const_iterator values) {
    loaded_.clear();
    listed_.clear();
    for (Field* field : fields()) {
        field->set(*values++);
        // Read back from the field instead of copied from the row, so that update() later compares
        // two values of the same form.
        loaded_.push_back(field->value());
    }
}

Table& tableOf(const Field& column) {
    if (!column.record())
        throw std::logic_error{"A window's variable is no column."};
    return static_cast<Table&>(*column.record());
}

Sql storedColumn(const Field& field) {
    return {"?.?", Sql::name(tableOf(field).prefix()), Sql::name(field.name())};
}

Sql sqlColumn(const Field& field) {
    return field.is(Refers) ? Sql{"coalesce(?, ?)", storedColumn(field), noneOf(field)} : storedColumn(field);
}

Sql equals(const Field& column, const Value& value) {
    const Value wanted = column.converted(value);
    if (wanted.isNull())
        return {"? is null", storedColumn(column)};
    // Looking for 0 in a referring column must also find its nulls, so only then is the column
    // wrapped in coalesce. For 5 the plain column is compared.
    const Sql compared = wanted == column.converted({}) ? sqlColumn(column) : storedColumn(column);
    // A number beyond a small column's range is simply not there.
    return column.type() == Field::Type::Int16 ? Sql{"? = ?::integer", compared, wanted}
                                               : Sql{"? = ?", compared, wanted};
}

Sql differs(const Field& column, const Value& value) {
    // A null column makes the comparison null, neither true nor false. "is not true" counts such a
    // row as different, where a plain <> would drop it.
    return {"(?) is not true", equals(column, value)};
}

Sql between(const Field& column, const Value& first, const Value& last) {
    const Sql inRange{"between ? and ?", column.converted(first), column.converted(last)};
    // A null reference counts as 0 here: the range 0 to 9 includes it, and 3 to 9 does not.
    if (!column.is(Refers))
        return {"? ?", storedColumn(column), inRange};
    // Not sqlColumn(): the server has no statistics of that expression, and would plan for a single row.
    return {"(? ? or ? is null and ? ?)", storedColumn(column), inRange, storedColumn(column), noneOf(column), inRange};
}

// A null on either side never matches, not even another null.
Sql sameColumns(const Field& left, const Field& right) {
    return {"? = ?", storedColumn(left), storedColumn(right)};
}

Sql belongsTo(const Table& details, const Table& header) {
    Sql condition;
    // The column is built by hand, because storedColumn() would put the header's prefix before it
    // instead of that of the details.
    for (const Field* key : header.keyFields())
        condition = condition && Sql{"?.? = ?", Sql::name(details.prefix()), Sql::name(key->name()), key->value()};
    return condition;
}

int countRows(const Table& table, const Sql& condition) {
    return selectValue<int>({"select count(*) from ??", table.source(), whereClause(condition)});
}

int deleteRows(const Table& table, const Sql& condition) {
    // "where" is fixed here, unlike in countRows(): an empty condition gives a statement that the
    // server rejects, not one that empties the table.
    return execute({"delete from ? where ?", table.source(), condition});
}

int nextNumber(const Field& column, const Sql& condition) {
    const Sql highest{"max(?)", storedColumn(column)};
    // max() over no rows is null; the result of 1 rests on that being read as 0.
    return selectValue<int>({"select ? from ??", highest, tableOf(column).source(), whereClause(condition)}) + 1;
}

Value lookUp(const Field& column, const Sql& condition) {
    const auto rows = selectRows(firstRow(tableOf(column), storedColumn(column), condition));
    // A null can therefore mean no row or a null stored in the row that was found.
    return rows.empty() ? Value{} : rows.front().front();
}

} // namespace qarmo
