#pragma once

#include "platform/framework/list_query.h"
#include "platform/window/control_state.h"

namespace qarmo {

class EipManager;
class WindowManager;

/// The SQL list: shows the rows that a ListDeclaration names, sorts and searches them, and drives their form.
/// It belongs to the window under construction when it is made.
///
/// The current row always stands in the buffers of its table and its joined tables; with no row, the table's
/// buffer is empty. Insert, Delete and a double click or Enter are its keys.
class SqlList final : private ListBehaviour {
public:
    explicit SqlList(ListDeclaration declaration);
    SqlList(const SqlList&) = delete;
    SqlList& operator=(const SqlList&) = delete;
    ~SqlList();

    // Pieces for the window's layout.
    /// The list with its buttons below it.
    [[nodiscard]] Control panel() const { return panel_; }
    /// "Search:" and "Sort By:".
    [[nodiscard]] Control searchBar();
    /// The search entry alone, for a list that is sorted by its headings only.
    [[nodiscard]] Control searchEntry(std::string prompt);
    /// Makes this the list to choose from when the window is called with the select request; hidden otherwise.
    [[nodiscard]] Control selectButton();
    /// A button that acts on the current row, read afresh. With no row it does nothing.
    [[nodiscard]] Control rowButton(std::string caption, Handler action);

    // An action is available while its button is enabled, whether or not the button is shown.
    [[nodiscard]] Control insertButton() const { return insert_; }
    [[nodiscard]] Control changeButton() const { return change_; }
    [[nodiscard]] Control deleteButton() const { return delete_; }
    /// It is accepted when the user chooses a row, or clicks on it while it has none.
    [[nodiscard]] Control control() const { return control_; }

    /// Runs whenever another row, or none, has become current, and after every reload.
    void onRow(Handler handler) { onRow_.push_back(std::move(handler)); }
    /// A double click or Enter on a row does this instead of a change.
    void onActivate(Handler handler) { onActivate_ = std::move(handler); }
    /// Runs when another order has been chosen and the rows are read in it.
    void onSort(Handler handler) { onSort_ = std::move(handler); }
    /// Runs after the clicked row has become current, with the clicked column.
    void onRightClick(std::function<void(int column)> handler) { onRightClick_ = std::move(handler); }

    [[nodiscard]] bool hasRow() const { return current_ >= 0; }
    [[nodiscard]] int rowCount() const { return rowCount_; }
    /// Loads the current row into its buffers again; false when there is none.
    bool update();
    /// Reads the rows again and stays on the current one; if that is gone, on its position.
    void reload() override;
    /// Reloads and goes to the first row that meets the condition, if there is one.
    void locate(const Sql& condition);
    /// Orders by this field; the same field again reverses the order.
    void forceHeaderClick(const Field& field);
    /// As if the text had been typed into its search entry, for a window that has one of its own.
    void searchFor(const std::string& text);
    /// As a press of the action's button.
    void callUpdate(Request request);

    /// Null while it is sorted by a computed column.
    [[nodiscard]] const Field* sortedField() const { return query_.order.field; }
    [[nodiscard]] std::string searchText() const { return search_.get(); }
    /// A statement that selects these columns, or aggregates, of the rows that the list shows: all of them, by the
    /// filter and the search with which it last read them.
    [[nodiscard]] Sql selectingRows(const Sql& columns) const;
    /// The server's snapshot, as text, in which the first page that it shows was read: a transaction that it does not
    /// see had not committed when the page was. Empty unless the declaration keeps one.
    [[nodiscard]] const std::string& snapshotOfRead() const { return serverSnapshot_; }
    [[nodiscard]] Column& column(const Field& field);
    [[nodiscard]] const ListDeclaration& declaration() const { return list_; }
    /// As its cell shows the value, under its heading; nothing for a column that it does not show.
    [[nodiscard]] std::optional<ShownValue> shownValue(const Field& column, const Value& value) const override;

private:
    friend class EipManager;

    void open() override;
    ListView draw() override;
    [[nodiscard]] std::set<Action> actions() const override;
    void take(const Input& input) override;
    bool takeKey(Keystroke key) override;
    bool takeWhileEditing(const Input& input) override;
    bool finishEditing() override;
    [[nodiscard]] bool isEditing() const override;
    [[nodiscard]] std::string editorText() const override;

    Control actionButton(Request request, const ListAction& action, const char* caption, const char* tip);
    void takeAction(Action action);
    void activate(int column);
    void select();
    void completed(Request request);
    [[nodiscard]] std::vector<std::pair<const Field*, Value>> cellsOfRow() const;
    [[nodiscard]] bool allows(Request request) const;
    /// It exists here and now, whether the user holds its right or not.
    [[nodiscard]] bool isOffered(Request request) const;
    [[nodiscard]] const ListAction& actionOf(Request request) const;
    /// Its right alone stands in the way.
    [[nodiscard]] bool isRefusedByRight(Request request) const;

    /// What the user sees of it, the buffers of its row, and the server's snapshot in which its rows were read.
    struct Sight {
        ListQuery query;
        std::vector<Row> page;
        Row currentRow;
        int pageStart;
        int rowCount;
        int current;
        Value sortChoice;
        std::vector<Table::Snapshot> buffers;
        std::string serverSnapshot;
    };
    [[nodiscard]] Sight sight() const;
    void showAgain(const Sight& sight);
    /// Runs a step that reads rows. If it fails, the list stays as the user last saw it, whoever then tells of the
    /// failure: the window's loop, if the server cannot be reached, or a step that words an error.
    void keepingSight(const Handler& step);

    void sortBy(const Sql& expression, const Field* field);
    void search();
    void stepTo(const std::string& initial);
    // Each step that reads rows comes in two forms. Those that keep the sight are what the list calls: if the step
    // fails, the list shows again what it showed. The others may leave it half read, and are called only within one of
    // the first.
    void readKeepingSight(int position, const Sql& wanted = {}, int countedBefore = 0);
    void readPageKeepingSight(int row);
    void moveKeepingSight(int row);
    /// Reads the first page and the count, and goes to the row at that position, or to the first that is wanted.
    void readRows(int position, const Sql& wanted, int countedBefore);
    /// Reads the page around that row.
    void readPage(int row);
    void moveToRow(int row);
    void rowChanged();
    [[nodiscard]] Sql currentKey() const;
    [[nodiscard]] Sql bufferKey() const;
    [[nodiscard]] Sql presetRow() const;
    [[nodiscard]] Picture pictureOf(const Column& column) const;
    [[nodiscard]] std::string cellText(const Column& column, const Value& value) const;
    [[nodiscard]] bool isCollapsed(const Column& column) const;

    ListDeclaration list_;
    WindowManager& window_;
    ListQuery query_{list_};
    std::unique_ptr<EipManager> editor_;

    Control control_{ControlKind::List};
    Control insert_;
    Control change_;
    Control delete_;
    Control panel_;
    TextField search_{200};
    Int16Field sortChoice_;

    std::vector<Handler> onRow_;
    Handler onActivate_;
    Handler onSort_;
    std::function<void(int)> onRightClick_;

    std::vector<Row> page_;
    Row currentRow_;
    std::string serverSnapshot_;
    int pageStart_ = 0;
    int rowCount_ = 0;
    int current_ = -1;
    bool opened_ = false;
    bool selecting_ = false;
};

} // namespace qarmo
