#pragma once

#include "platform/framework/request.h"
#include "platform/framework/table.h"
#include "platform/window/control.h"

namespace qarmo {

class SqlList;

/// One column of a list: {"Grade ID", GRD.GradeID}, or Column{"Journal No", PMP.GLTRno}.needs("Post").
struct Column {
    Column(std::string heading, Field& field, std::optional<Picture> picture = {});
    /// Computed by the database.
    Column(std::string heading, Sql expression, Picture picture);

    /// Shows a tick where the field has this value.
    Column& tick(Value when = 1);
    /// Shows the caption of the field's code.
    Column& named(Choices codes);
    Column& under(std::string group);
    /// Its entry in "Sort By:", where that is not its heading.
    Column& sortedAs(std::string caption);
    Column& unsorted() { return sortedAs(""); }
    Column& freeze();
    Column& shownIf(bool shown);
    /// Collapsed while the user lacks the right, and then until the window is opened again.
    Column& needs(std::string right);
    /// ... or only until the right is granted.
    Column& returnsWithRight();
    /// Edited in place. The rule runs once the field holds the typed value; false refuses it.
    Column& editable(std::function<bool()> rule = {});
    /// Its editor has a "..." button, whose handler sets the field.
    Column& lookup(Handler pick);

    ColumnView look;
    Field* field = nullptr;
    Sql expression;
    std::string sortCaption = look.heading;
    std::optional<Picture> picture;
    Value tickedValue;
    Choices codes;
    std::string right;
    bool collapseLasts = true;
    bool isEditable = false;
    std::function<bool()> rule;
    Handler pick;
};

/// A left outer join, which must find at most one row.
struct Join {
    /// {EMP, PYR.EmpID}: the joined table's key equals these columns, in key order.
    template <std::derived_from<Field>... Fields>
    Join(Table& joined, const Fields&... key) : Join{joined, keyEquals(joined, {&key...})} {}
    Join(Table& joined, Sql condition) : table{&joined}, on{std::move(condition)} {}

    Table* table;
    Sql on;

private:
    static Sql keyEquals(const Table& joined, const std::vector<const Field*>& columns);
};

/// One entry of "Sort By:".
struct Sort {
    Sort(std::string caption, const Field& field) : caption{std::move(caption)}, field{&field} {}

    std::string caption;
    const Field* field;
};

/// Which of a list's actions exist, and the rights that guard them where the window's gate has such a right.
struct ListAction {
    bool offered = true;
    std::string right;
};

/// What a list is. All but `table` and `columns` may be left out.
struct ListDeclaration {
    Table& table;
    std::vector<Column> columns;
    std::vector<Join> joins;
    /// Taken once, when the list is declared.
    Sql filter;
    /// What else the list's table alone must meet, such as its period; taken once too. A page in the order of columns
    /// of that table is then looked for among the table's first rows in that order, so that the joined tables and the
    /// filter are asked of those rows only.
    Sql tableFilter;
    /// The list shows the details of the parent's current row, and nothing when there is none.
    SqlList* parent = nullptr;
    /// Asked at every reload, with the parent's row in its buffers.
    std::function<Sql()> liveFilter;
    /// Takes the server's snapshot in the statement that reads the first page afresh (as the list opens, and at every
    /// reload, search and sort), and keeps it with the rows that were read in it (SqlList::snapshotOfRead()).
    bool keepsSnapshot = false;
    /// The entries of "Sort By:"; when left out, the columns that are not ticks.
    std::vector<Sort> sorts;
    /// Off for a list that is sorted by its headings only.
    bool sortDrop = true;
    /// The first order; when left out, that of the first sort. The table's key breaks ties.
    std::vector<const Field*> order;
    bool descending = false;
    /// A click on a heading does not sort.
    bool fixedOrder = false;
    /// A typed character goes on to the next row whose sorted column begins with it.
    bool stepLocator = false;
    /// In the host's status bar, while the list has the focus.
    std::string status = "Browsing Records";

    /// Called for insert, change, delete and view with the request in GlobalRequest and the row in its buffers.
    /// A list with editable columns and no form changes its rows in place.
    Handler form;
    ListAction insert{.right = "Insert"};
    ListAction change{.right = "Change"};
    ListAction remove{.right = "Delete"};
    /// Off for a form that would take a view request for a change.
    bool viewable = true;
    /// Runs before each of these actions; false stops it.
    std::function<bool(Request)> before;
    /// Runs after one that was completed, and after the reload.
    std::function<void(Request)> after;
    /// Presets a row that is inserted in place.
    Handler prime;
    /// The captions of the three buttons. When left out, the toolbar and the keys alone reach the actions.
    std::vector<std::string> buttons;
};

/// Offers the ticks under "Sort By:" too.
ListDeclaration sortedByEveryColumn(ListDeclaration list);

/// The status text of a list that accompanies another, or a form.
inline constexpr const char* secondListStatus = "ZUN SQL Browse in action...";

/// For a declaration: `.insert = notOffered`.
inline const ListAction notOffered{.offered = false};

} // namespace qarmo
