#pragma once

#include "platform/framework/sql_list.h"

namespace qarmo {

/// Edits a list's row cell by cell. Tab goes on to the next cell; Enter, the last cell's Tab or leaving the list
/// writes the row; Esc drops what was typed.
class EipManager {
public:
    explicit EipManager(ZunSql1& list) : list_{list} {}

    /// The next change starts in this column, if that is editable.
    void prefer(int column) { preferred_ = column; }
    void begin(Request request);
    bool takeKey(Keystroke key);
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
    bool store();
    void stop();
    [[nodiscard]] int nextEditable(int from, int direction) const;
    [[nodiscard]] const Column& cell() const { return list_.list_.columns[column_]; }

    ZunSql1& list_;
    Request request_ = Request::None;
    int column_ = -1;
    int preferred_ = -1;
};

} // namespace qarmo
