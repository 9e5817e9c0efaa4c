#pragma once

#include "platform/database/database.h"
#include "platform/framework/changed_meanwhile.h"

namespace qarmo {

/// A record buffer with its table manager. Each thread has one of each table, named by the table's prefix (GRD);
/// a local instance (PY_Grade stored) reads a row without disturbing that one.
/// Every operation throws DatabaseError when it fails.
class Table : public Record {
public:
    /// What the buffer held at one moment.
    struct Snapshot {
        Row values;
        Row loaded;
    };

    Table(const char* table, const char* prefix) : Record{prefix}, table_{table} {}

    /// Loads the row with this primary key. Without one, the buffer is left empty but for the key.
    template <class... Keys>
    bool fetch(const Keys&... key) {
        return fetchKey({asValue(key)...});
    }
    /// Loads the first row, in key order, that meets the condition; without one, the buffer is left empty.
    bool fetchWhere(const Sql& condition);
    /// Loads again the row that was loaded, dropping unsaved changes.
    bool reread();

    /// Stores the buffer as a new row, and loads that row with whatever the database added to it.
    void insert();
    /// Writes the columns that changed since the row was loaded, and loads the row as it then stands.
    /// The row is found by its key as loaded; it is an error if it has vanished.
    /// Each column is written only where it still holds what was loaded, or already what is written; if one does not,
    /// nothing is, and ChangedMeanwhile tells which, after takeStored().
    void update();
    /// Writes these columns, changed or not, in the same way, and leaves the rest of the buffer alone.
    void updateOnly(const std::vector<Field*>& columns);
    /// Deletes the row as loaded, only where each column still holds what was read of it, as loaded or as shown; a
    /// row's own details go with it. Otherwise nothing is, and ChangedMeanwhile tells which changed, with the row as
    /// now stored loaded.
    void remove();
    /// Before an act that goes by what the window showed of the row: throws ChangedMeanwhile, with the row as now
    /// stored taken, where another user has changed a column since it was read, as loaded or as a list showed it.
    void requireUnchangedSinceRead(ChangedMeanwhile::Act act);
    /// What a list showed of the loaded row, which may be older than the row as loaded: until the row is loaded
    /// again, a delete goes by these columns as shown.
    void listedAs(std::vector<std::pair<const Field*, Value>> cells);
    /// After another user's change of this row: the row as now stored becomes the row as loaded, and what the buffer
    /// holds of it unchanged, so that the changes typed here stay on top of it and the next update stores them.
    void takeStored(const ChangedMeanwhile& changed);
    /// Runs a write of the row. When it fails, the buffer holds again what it held before, on top of the row as now
    /// stored if another user changed it meanwhile.
    void keepTyped(const std::function<void()>& write);

    void clear();
    /// The buffer holds a stored row.
    [[nodiscard]] bool isLoaded() const { return !loaded_.empty(); }
    /// The column as it was loaded or last written; empty for a new row.
    [[nodiscard]] Value loadedValue(const Field& column) const;
    /// As a list showed it, or else as loaded.
    [[nodiscard]] Value readValue(const Field& column) const;
    [[nodiscard]] Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);
    /// Takes a stored row from a result, one value for each field.
    void load(Row::const_iterator values);

    [[nodiscard]] const char* tableName() const { return table_; }
    [[nodiscard]] std::vector<Field*> keyFields() const;
    /// For a FROM clause: the table under its prefix.
    [[nodiscard]] Sql source() const;
    [[nodiscard]] Sql allColumns() const;

protected:
    ~Table() = default;

private:
    static Value asValue(const Value& value) { return value; }
    bool fetchKey(const Row& key);
    [[nodiscard]] Sql isLoadedRow() const;
    Row write(const std::vector<Field*>& columns);
    /// Runs the statement until it finds the row as read. Where it does not, the row has vanished, or another user has
    /// changed what `changesIn` names, or changed it and back too often: then the row as now stored is taken.
    void untilUnchanged(const std::function<bool()>& attempt,
                        const std::function<std::vector<ChangedMeanwhile::Change>(const Row&)>& changesIn,
                        ChangedMeanwhile::Act act);
    /// The row as now stored; it is an error if it has vanished.
    [[nodiscard]] Row storedNow() const;
    /// Takes the row as now stored, and throws ChangedMeanwhile.
    [[noreturn]] void refuseTaking(const Row& stored, std::vector<ChangedMeanwhile::Change> changes,
                                   ChangedMeanwhile::Act act);
    [[nodiscard]] std::vector<ChangedMeanwhile::Change> changesAmong(const std::vector<Field*>& columns,
                                                                     const Row& stored) const;
    [[nodiscard]] std::vector<ChangedMeanwhile::Change> changesSinceRead(const Row& stored) const;
    void takeStored(const Row& stored);

    const char* table_;
    Row loaded_;
    std::vector<std::pair<const Field*, Value>> listed_;
};

Table& tableOf(const Field& column);

/// The column under its table's prefix, as it is stored.
Sql storedColumn(const Field& field);
/// The same, but a reference to none reads as 0 or empty.
Sql sqlColumn(const Field& field);

/// Conditions for lists and statements that name the table by its prefix. None compares as 0 or empty.
Sql equals(const Field& column, const Value& value);
Sql differs(const Field& column, const Value& value);
Sql between(const Field& column, const Value& first, const Value& last);
/// Compares two columns, where equals() would take the second one's present value.
Sql sameColumns(const Field& left, const Field& right);
/// Selects the rows of `details` that carry, in columns of the same names, the key in the header's buffer.
Sql belongsTo(const Table& details, const Table& header);

int countRows(const Table& table, const Sql& condition = {});
/// Returns how many rows went.
int deleteRows(const Table& table, const Sql& condition);
/// One above the highest stored value; 1 for none.
int nextNumber(const Field& column, const Sql& condition = {});
/// The column of the first row that meets the condition, without touching any buffer; null for no row.
Value lookUp(const Field& column, const Sql& condition);

} // namespace qarmo
