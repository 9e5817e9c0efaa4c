#pragma once

#include "platform/framework/list_declaration.h"

namespace qarmo {

/// The statements behind a list. The database sorts, searches and counts; only a page of rows is ever read.
class ListQuery {
public:
    /// Throws std::logic_error for a table filter that names a joined column.
    explicit ListQuery(const ListDeclaration& list);

    struct Order {
        Sql expression;
        /// Null for a computed column.
        const Field* field = nullptr;
        /// Further columns, of the first order only.
        std::vector<const Field*> then;
        bool descending = false;
    };

    Sql filter;
    /// What the sorted column must match.
    Sql search;
    Order order;

    /// Each row is the list's columns followed by the table's key.
    [[nodiscard]] std::vector<Row> page(int first, int count) const;
    /// The first page, and the server's snapshot in which the same statement read it, as text.
    [[nodiscard]] std::pair<std::vector<Row>, std::string> firstPageAndSnapshot(int count) const;
    /// The same page, read from the end of the list: `after` rows follow it. The server finds a late page sooner so.
    [[nodiscard]] std::vector<Row> pageBeforeLast(int after, int count) const;
    [[nodiscard]] int count() const;
    /// Selects these columns, or aggregates, of all the rows of the list.
    [[nodiscard]] Sql selecting(const Sql& columns) const;
    /// The place of the first row that meets the condition, or -1. The search begins at `from` and wraps round.
    [[nodiscard]] int position(const Sql& condition, int from = 0) const;
    /// The condition that names a row of a page.
    [[nodiscard]] Sql keyOf(const Row& pageRow) const;
    /// Loads the whole row of a page and its joined rows into their buffers; false when it is gone.
    bool load(const Row& pageRow, const Table* spared) const;
    /// A text matches by its beginning, in any case; anything else by its value. Throws InvalidEntry.
    [[nodiscard]] Sql matching(const std::string& typed) const;
    /// The sorted column, read as a text, begins with this one in any case.
    [[nodiscard]] Sql beginningWith(const std::string& typed) const;

private:
    [[nodiscard]] Sql sources() const;
    [[nodiscard]] Sql rows(const Sql& among = {}) const;
    /// Names the table's first rows in this order that the page's rows must be among, or is empty where they cannot
    /// be named so.
    [[nodiscard]] Sql candidates(const Sql& order, int needed) const;
    /// The reversed order is the same total order read backwards.
    [[nodiscard]] Sql ordering(bool reversed = false) const;
    /// With `snapshot`, each row ends with the server's snapshot in which it was read.
    [[nodiscard]] std::vector<Row> pageIn(const Sql& order, int skipped, int count, bool snapshot = false) const;

    const ListDeclaration& list_;
};

} // namespace qarmo
