#pragma once

#include "platform/framework/sql_list.h"

namespace qarmo {

/// Edits a list's row cell by cell. Tab or a click goes to another cell; Enter, the last cell's Tab or leaving the row
/// writes it; Esc drops what was typed. A new row in which nothing was typed is dropped.
class EipManager {
public:
    explicit EipManager(SqlList& list) : list_{list} {}

    /// The next change starts in this column, if that is editable.
    void prefer(int column) { preferred_ = column; }
    void begin(Request request);
    bool takeKey(Keystroke key);
    /// To another cell of the edited row, or to another row as they are shown. False when that is neither.
    bool goTo(int row, int column);
    /// False when the cell or the row was refused, and the editing goes on.
    bool finish();

    [[nodiscard]] bool isEditing() const { return column_ >= 0; }
    [[nodiscard]] std::string text() const;
    void draw(ListView& view) const;

private:
    void remove();
    /// Throws InvalidEntry.
    void takeTyped(const std::string& typed);
    void lookUp();
    bool acceptCell();
    bool keyIsFilled();
    bool store();
    void write();
    /// Runs a write or a delete of the row; another user's change is named by the list's headings. Throws
    /// DatabaseError.
    void byHeadings(const std::function<void()>& writeOrDelete) const;
    void stop();
    [[nodiscard]] int nextEditable(int from, int direction) const;
    [[nodiscard]] const Column& cell() const { return list_.list_.columns[column_]; }

    SqlList& list_;
    Request request_ = Request::None;
    Row primed_;
    int column_ = -1;
    int preferred_ = -1;
};

} // namespace qarmo
