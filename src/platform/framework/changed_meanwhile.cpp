#include "platform/framework/changed_meanwhile.h"

#include "platform/window/control_state.h"
#include "platform/window/window.h"

#include <algorithm>

namespace qarmo {
namespace {

/// The control that shows the column, the one that edits it if there is one.
const ControlState* showing(const Window& window, const Field& column) {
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
    const auto chosen = std::ranges::find_if(
        control.choices, [&](const Choice& choice) { return control.field->converted(choice.value) == held; });
    return chosen == control.choices.end() ? held.text() : chosen->caption;
}

/// As the entries of the window in front show them.
std::optional<ChangedMeanwhile::Shown> shownInWindow(const Field& column, const Value& value) {
    const Window* window = Window::currentOrNone();
    const ControlState* control = window ? showing(*window, column) : nullptr;
    if (!control || control->name().empty())
        return std::nullopt;
    if (control->isConcealed())
        return ChangedMeanwhile::Shown{control->name(), std::nullopt};
    const Value held = column.converted(value);
    if (control->look.kind == ControlKind::Check)
        return ChangedMeanwhile::Shown::tick(control->name(), held == column.converted(control->ticked));
    return ChangedMeanwhile::Shown{control->name(), textIn(*control, held)};
}

std::string describe(const std::vector<ChangedMeanwhile::Change>& changes, const ChangedMeanwhile::ShowColumn& show) {
    std::string named;
    for (const auto& [column, stored] : changes) {
        const auto shown = show(*column, stored);
        if (!shown)
            continue;
        named += named.empty() ? ": " : "; ";
        if (!shown->value)
            named += shown->name + " has changed";
        else
            named += shown->name + " is now " + (shown->value->empty() ? "empty" : *shown->value);
    }
    return "Another user changed this record meanwhile, so nothing was saved" + named +
           ".\nWhat you typed is kept: save again to store it in their place.";
}

} // namespace

ChangedMeanwhile::Shown ChangedMeanwhile::Shown::tick(std::string name, bool ticked) {
    return {std::move(name), ticked ? "ticked" : "not ticked"};
}

ChangedMeanwhile::ChangedMeanwhile(const Record& row, std::vector<Change> changes, Row stored)
    : DatabaseError{describe(changes, shownInWindow)}, row_{&row}, changes_{std::move(changes)}, stored_{std::move(
                                                                                                     stored)} {}

std::string ChangedMeanwhile::text(const ShowColumn& show) const {
    return describe(changes_, show);
}

} // namespace qarmo
