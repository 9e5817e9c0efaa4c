/*
 * Runs an update window over the row in its table's buffer. work() turns away a request that the
 * declaration forbids, deletes without a window, or prepares the buffer and title and hands over
 * to Dialog::work(). OK then goes through takeOk(), whose steps stop at the first that fails, and
 * writes run in a transaction whose errors are reported to the user. The request is state shared
 * by these steps: saveHeader() changes it midway from insert to change. Each row saved by OK is
 * also kept under the form's name, for the history key and its toolbar action.
 */
#include "frame/form.h"

#include "platform/window/control_state.h"

#include <algorithm>
#include <map>

namespace qarmo {
namespace {

/// The row that each form last saved on this thread, for the history key.
thread_local std::map<std::string, Row> history;

std::string modeText(Request request) {
    return request == Request::Insert ? "Record Will Be Added"
           : request == Request::View ? "View Record"
                                      : "Record Will Be Changed";
}

/// A year or a row's number takes no thousands separator.
std::string plainText(const Field& field) {
    return field.type() == Field::Type::Date ? field.value().as<Date>().text() : field.value().text();
}

Response refuseRequest(const std::string& text) {
    currentErrors().throwMessage(text);
    return Response::Cancelled;
}

} // namespace

Form::Form(FormDeclaration declaration)
    : Dialog{declaration.caption, declaration.okCaption, declaration.cancelCaption}, form_{std::move(declaration)} {
    // A form cannot serve a select request, so that is treated like no request at all: an insert
    // where the form allows it, otherwise a view.
    if (request() == Request::None || request() == Request::Select)
        setRequest(form_.insertAllowed ? Request::Insert : Request::View);
    // Empty content leaves the layout to the derived constructor, which runs after this one.
    if (!form_.content.empty())
        setContent(form_.content);
}

Response Form::work() {
    if (request() == Request::Delete)
        return form_.deleteAllowed ? deleteRow() : refuseRequest("Records cannot be deleted here.");
    if (inserting()) {
        if (!form_.insertAllowed)
            return refuseRequest("Records cannot be added here.");
        // The buffer is cleared before primeFields(), which would otherwise lose the values it
        // sets.
        form_.table.clear();
        primeFields();
    }
    setViewOnly(viewing());
    showMode();
    const Response response = Dialog::work();
    return viewing() ? Response::Cancelled : response;
}

// Runs again when saveHeader() has turned an insert into a change, so that title and key entries
// follow. With the number 12 in identifiedBy, a change is titled "Record Will Be Changed  (12)"; a
// view gets no addition.
void Form::showMode() {
    if (form_.title != FormTitle::Caption) {
        std::string text = modeText(request());
        if (form_.title == FormTitle::ModeAndRow && inserting())
            text += "  (New)";
        else if (form_.title == FormTitle::ModeAndRow && changing() && form_.identifiedBy)
            text += "  (" + plainText(*form_.identifiedBy) + ")";
        setTitle(text);
    }
    if (!changing() || form_.keyEditable)
        return;
    // Only key fields of the form's own table are locked. An entry for another table's key stays
    // workable.
    for (const Control& control : controls())
        if (const ControlState& state = control.state();
            state.isInput() && state.field && state.field->record() == &form_.table && state.field->is(Key))
            control.disable();
}

Response Form::deleteRow() {
    // The check comes before the question, so that nobody confirms a delete that is then refused.
    if (!mayDelete() || !confirmDelete())
        return Response::Cancelled;
    // Carries a refusal out of the lambda, which ends normally in that case and so looks like a
    // successful delete.
    bool refused = false;
    const bool deleted = reportingErrors([&] {
        try {
            Transaction transaction;
            remove();
            transaction.commit();
        } catch (const ChangedMeanwhile&) {
            // What another user changed may forbid the delete altogether, which then says so in its own words.
            refused = !mayDelete();
            // Passed on, the conflict is reported as an error. When mayDelete() has refused, it is
            // swallowed, so that the user reads one message and not two. The transaction has
            // already ended when this handler runs.
            if (!refused)
                throw;
        }
    });
    return deleted && !refused ? Response::Completed : Response::Cancelled;
}

void Form::primeFields() {
    if (form_.primeFields)
        form_.primeFields();
}

bool Form::mayDelete() {
    return !form_.mayDelete || form_.mayDelete();
}

void Form::remove() {
    form_.table.remove();
}

bool Form::check() {
    return !form_.check || form_.check();
}

void Form::save() {
    // The request is read at the moment of saving, so OK after saveHeader() updates the stored row
    // and does not insert it twice.
    inserting() ? form_.table.insert() : form_.table.update();
}

// The transaction is the innermost of the three, so a failed write has left it before keepTyped()
// and reportingErrors() deal with the error.
bool Form::writeRow(const Handler& write) {
    return reportingErrors([&] {
        form_.table.keepTyped([&] {
            Transaction transaction;
            write();
            transaction.commit();
        });
    });
}

bool Form::trySave() {
    const bool stored = writeRow([this] { save(); });
    // Another user may have approved or deleted the row. If OK is the only way out, the clerk would be locked in.
    if (!stored)
        cancelButton().enable();
    return stored;
}

bool Form::requiredFilled() {
    for (const Control& control : controls()) {
        const ControlState& state = control.state();
        // A required control must be bound to a field, which is read here directly. One that the
        // user cannot work is passed over, since it could not be filled.
        if (!state.required || !state.field->empty() || !control.isWorkable())
            continue;
        return refuse(control, state.subject() + " must be filled in.");
    }
    return true;
}

bool Form::keyIsFree() {
    if (!inserting())
        return true;
    Sql taken;
    std::string values;
    for (const Field* key : form_.table.keyFields()) {
        // One condition covers all parts of the key, while the text lists them: 7 and A become "7,
        // A".
        taken = taken && equals(*key, key->value());
        values += (values.empty() ? "" : ", ") + plainText(*key);
    }
    // Another user can still take the key between this count and the insert, so a free key here
    // does not promise that save() succeeds.
    if (countRows(form_.table, taken) == 0)
        return true;
    currentErrors().throwMessage(repeatedKeyText(values));
    for (const Control& control : controls())
        if (const ControlState& state = control.state();
            state.isInput() && state.field && state.field->is(Key) && state.field->record() == &form_.table) {
            control.focus();
            break;
        }
    return false;
}

bool Form::takeOk() {
    if (viewing())
        return true;
    // The order matters: acceptAll() comes first, so that the later checks see what was typed, and
    // nothing is written until all of them have passed.
    if (!acceptAll() || !requiredFilled() || !check() || !trySave())
        return false;
    // Taken after the write and before saved(), which a derived form may use to change the buffer.
    history[name()] = form_.table.snapshot().values;
    saved();
    return true;
}

void Form::takeCancel() {
    if (viewing() || !form_.confirmCancel || confirm("Are you sure you want to cancel?", "Confirm Cancel"))
        Dialog::takeCancel();
}

bool Form::saveHeader() {
    if (viewing())
        return true;
    // Neither acceptAll() nor check() runs here; they are left to OK.
    if (!requiredFilled() || !trySave())
        return false;
    if (inserting()) {
        // Must come before showMode(), which reads the request. Cancel goes because the row is
        // already committed.
        setRequest(Request::Change);
        showMode();
        cancelButton().disable();
    }
    return true;
}

/// Of the entry with the focus, its place in the last saved row; -1 when there is nothing to bring back.
int Form::historyColumn() const {
    const ControlState* entry = focused();
    if (!entry || !entry->field || entry->field->record() != &form_.table || !entry->isWorkable() ||
        !history.contains(name()))
        return -1;
    // The history holds values in the order of the table's fields, so the third field gives 2.
    const auto& fields = form_.table.fields();
    return static_cast<int>(std::ranges::find(fields, entry->field) - fields.begin());
}

void Form::takeAlertKey(Keystroke key) {
    if (key != Keystroke::History)
        return Dialog::takeAlertKey(key);
    if (const int column = historyColumn(); column >= 0) {
        focused()->field->set(history.at(name()).at(column));
        accept(*focused());
    }
}

// Uses the same test as the history key, so the toolbar offers the action just when the key has a
// value to bring back.
std::set<Action> Form::toolbarActions() const {
    std::set<Action> actions = Dialog::toolbarActions();
    if (historyColumn() >= 0)
        actions.insert(Action::History);
    return actions;
}

} // namespace qarmo
