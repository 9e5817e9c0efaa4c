/*
 * Words the refusal of a save, delete or approval when the row changed meanwhile. describe() goes
 * through the changed columns and asks a function how each is shown; by default that is
 * shownInWindow(), which tries the window in front and then the innermost one. Within a window a
 * control for the column is preferred, and the lists are asked next. Columns that nothing shows
 * are left out of the text, though the refusal itself stands.
 */
#include "platform/framework/changed_meanwhile.h"

#include "platform/window/control_state.h"
#include "platform/window/window.h"

#include <algorithm>

namespace qarmo {
namespace {

/// The control that shows the column, the one that edits it if there is one.
const ControlState* showing(const Window& window, const Field& column) {
    // Columns match by address, so a control has to refer to the very same Field. The first
    // control that may be shown is kept, unless it is no input and a later one is.
    const ControlState* shown = nullptr;
    for (const Control& control : window.controls())
        if (const ControlState& state = control.state(); state.field == &column && state.mayBeShown())
            if (!shown || (state.isInput() && !shown->isInput()))
                shown = &state;
    return shown;
}

std::string textIn(const ControlState& control, const Value& held) {
    if (control.look.kind != ControlKind::Drop && control.look.kind != ControlKind::Option)
        return control.shownPicture().format(held);
    // The user sees a choice's caption, not its value. Choice values are converted as the field's
    // own are, so that they compare with the held one; a value outside the choices appears as
    // plain text.
    const auto chosen = std::ranges::find_if(
        control.choices, [&](const Choice& choice) { return control.field->converted(choice.value) == held; });
    return chosen == control.choices.end() ? held.text() : chosen->caption;
}

/// By the window's entries, or else by its lists.
std::optional<ChangedMeanwhile::Shown> shownBy(const Window& window, const Field& column, const Value& value) {
    // A control without a name cannot be named in the message, so the lists are tried instead.
    if (const ControlState* control = showing(window, column); control && !control->name().empty()) {
        if (control->isConcealed())
            return ChangedMeanwhile::Shown{control->name(), std::nullopt};
        const Value held = column.converted(value);
        if (control->look.kind == ControlKind::Check)
            return ChangedMeanwhile::Shown::tick(control->name(), held == column.converted(control->ticked));
        return ChangedMeanwhile::Shown{control->name(), textIn(*control, held)};
    }
    for (const Control& control : window.controls())
        if (const ListBehaviour* list = control.state().list)
            if (auto shown = list->shownValue(column, value))
                return shown;
    return std::nullopt;
}

/// As the window in front shows them, or else the form that deletes a row without opening.
std::optional<ChangedMeanwhile::Shown> shownInWindow(const Field& column, const Value& value) {
    const Window* inFront = Window::inFrontOrNone();
    const Window* innermost = Window::currentOrNone();
    if (inFront)
        if (auto shown = shownBy(*inFront, column, value))
            return shown;
    return innermost && innermost != inFront ? shownBy(*innermost, column, value) : std::nullopt;
}

std::string describe(const std::vector<ChangedMeanwhile::Change>& changes, const ChangedMeanwhile::ShowColumn& show,
                     ChangedMeanwhile::Act act) {
    std::string named;
    for (const auto& [column, stored] : changes) {
        const auto shown = show(*column, stored);
        if (!shown)
            continue;
        // The first column follows a colon and the others a semicolon, as in ": Amount is now 120;
        // Rate has changed". With none shown, the sentence closes without a list.
        named += named.empty() ? ": " : "; ";
        if (!shown->value)
            named += shown->name + " has changed";
        else
            named += shown->name + " is now " + (shown->value->empty() ? "empty" : *shown->value);
    }
    if (act == ChangedMeanwhile::Act::Delete)
        return "Another user changed this record meanwhile, so nothing was deleted" + named +
               ".\nThe list is read again to show it as it is now: delete it again if it should still go.";
    if (act == ChangedMeanwhile::Act::Approve)
        return "Another user changed this record meanwhile, so it was not approved" + named +
               ".\nIt is shown as it is now: approve it again if it should be.";
    return "Another user changed this record meanwhile, so nothing was saved" + named +
           ".\nWhat you typed is kept: save again to store it in their place.";
}

} // namespace

// The base is built first, so describe() reads the changes before they are moved into the member.
// The windows are consulted at this moment. Only the address of the row is kept, so the row must
// outlive any use of row().
ChangedMeanwhile::ChangedMeanwhile(const Record& row, std::vector<Change> changes, Row stored, Act act)
    : DatabaseError{describe(changes, shownInWindow, act)}, row_{&row}, changes_{std::move(changes)},
      stored_{std::move(stored)}, act_{act} {}

std::string notApprovedAsShown(const std::vector<ChangedMeanwhile::Change>& changes) {
    return describe(changes, shownInWindow, ChangedMeanwhile::Act::Approve);
}

std::string ChangedMeanwhile::text(const ShowColumn& show) const {
    return describe(changes_, show, act_);
}

} // namespace qarmo
