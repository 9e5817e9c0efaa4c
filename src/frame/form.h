#pragma once

#include "frame/dialog.h"

namespace qarmo {

enum class FormTitle {
    ModeAndRow, ///< "Record Will Be Changed  (Permanent staff)"
    Mode,       ///< "Record Will Be Changed"
    Caption,    ///< the form's own, whatever the request
};

/// What an update form is. All but `table` may be left out.
struct FormDeclaration {
    Table& table;
    std::string caption;
    FormTitle title = FormTitle::ModeAndRow;
    /// Names the row in the title.
    const Field* identifiedBy = nullptr;
    /// A form class may leave it out and call setContent() from its constructor.
    Controls content;

    /// The entries of the table's key are disabled on a change, unless this is set.
    bool keyEditable = false;
    bool insertAllowed = true;
    bool deleteAllowed = true;
    bool confirmCancel = true;
    std::string okCaption = "OK";
    std::string cancelCaption = "Cancel";

    // For a form without a class of its own: the virtual functions of the same names.
    Handler primeFields;
    std::function<bool()> mayDelete;
    std::function<bool()> check;
};

/// Inserts, changes, deletes or shows the row in its table's buffer, as the request asks.
///
///     insert   the buffer is cleared, primeFields(), opening(), the window
///     change   opening(), the window
///     view     opening(), the window with every field read-only; always answers cancelled
///     delete   mayDelete(), the question, remove(); no window
///     OK       the accept-all pass, the required entries, check(), save() in a transaction, saved()
class Form : public Dialog {
public:
    explicit Form(FormDeclaration declaration);

    [[nodiscard]] const Table* editedTable() const override { return &form_.table; }

protected:
    [[nodiscard]] bool inserting() const { return request() == Request::Insert; }
    [[nodiscard]] bool changing() const { return request() == Request::Change; }
    [[nodiscard]] bool viewing() const { return request() == Request::View; }

    virtual void primeFields();
    /// Shows its own refusal.
    virtual bool mayDelete();
    /// Runs in a transaction. An error is reported and the form answers cancelled.
    virtual void remove();
    /// The form's own checks on OK. It shows its own refusal and sets the focus.
    virtual bool check();
    /// Runs in a transaction. An error is reported and the form stays open with all that was typed. When another user
    /// has changed what it writes, the message names what they stored, and OK again stores what was typed over it.
    virtual void save();
    /// The row is stored and the window about to close.
    virtual void saved() {}

    /// For a detail list, before its action: stores the form's row, so that details can refer to it. A new row
    /// turns the form into a change that can no longer be cancelled. False when the row was refused.
    bool saveHeader();
    /// save(), in its transaction and with its error reported. After an error Cancel works again.
    bool trySave();
    bool requiredFilled();
    /// On an insert, refuses a key that another row already has, in the words of the database's own refusal, and
    /// puts the focus on the key. For a form whose other checks would speak first.
    bool keyIsFree();

    bool takeOk() override;
    void takeCancel() override;
    Response work() override;
    void takeAlertKey(Keystroke key) override;
    [[nodiscard]] std::set<Action> toolbarActions() const override;

private:
    Response deleteRow();
    bool writeRow(const Handler& write);
    void showMode();
    [[nodiscard]] int historyColumn() const;

    FormDeclaration form_;
};

inline void runForm(const ProcedureName& name, FormDeclaration declaration) {
    runWindow<Form>(name, std::move(declaration));
}

} // namespace qarmo
