/*
 * Works out what a control is at this moment: shown, enabled, read-only, concealed, in front.
 * Nothing is cached; each question combines the control's own look, its conditions, the user's
 * right and, for most, the answer of its parent, up to the top of the layout. draw() gathers the
 * answers and the value into a view for the screen.
 */
#include "platform/window/control_state.h"

#include "platform/values/text.h"
#include "platform/window/window.h"

#include <algorithm>

namespace qarmo {
namespace {

bool allHold(const std::vector<Condition>& conditions) {
    // An empty list holds, so a control without conditions is not restricted.
    return std::ranges::all_of(conditions, [](const Condition& holds) { return holds(); });
}

void drawValue(const ControlState& control, ControlView& view) {
    const Value value = control.computed ? control.computed() : control.field->value();
    if (view.kind == ControlKind::Check) {
        // The ticked value is converted by the field first, so that both sides have the form the
        // field stores.
        view.chosen = value == control.field->converted(control.ticked) ? 1 : 0;
        return;
    }
    if (view.kind == ControlKind::Drop || view.kind == ControlKind::Option) {
        // The first matching choice ends the search, so of two choices with equal values the later
        // is never shown as chosen.
        for (int i = 0; i < std::ssize(control.choices) && view.chosen < 0; ++i) {
            if (control.field->converted(control.choices[i].value) == value) {
                view.chosen = i;
                view.text = control.choices[i].caption;
            }
        }
        return;
    }
    // Typed text still waiting goes before the field's value, so a refused entry stays as it was
    // typed.
    view.text = control.typed.value_or(control.shownPicture().format(value));
}

} // namespace

bool ControlState::isDenied(Denied how) const {
    // Before the control has a window there is no one to ask for the right, and nothing is denied.
    return !right.empty() && denied == how && window && !window->holds(right);
}

bool ControlState::isEnabled() const {
    // Being read-only or concealed does not otherwise disable what stands beside a control, so the
    // lookup button asks its parent for both.
    if (isLookupButton && parent && (parent->isReadOnly() || parent->isConcealed()))
        return false;
    return look.enabled && allHold(enabledWhen) && !isDenied(Denied::Disable) && (!parent || parent->isEnabled());
}

bool ControlState::isShown() const {
    return look.visible && allHold(shownWhen) && !isDenied(Denied::Hide) && (!parent || parent->isShown());
}

bool ControlState::mayBeShown() const {
    // The shownWhen conditions are left out on purpose of the question: a control hidden by one
    // may appear later, so this stays true.
    return look.visible && !isDenied(Denied::Hide) && (!parent || parent->mayBeShown());
}

bool ControlState::isReadOnly() const {
    if (field && !harmless && window && window->isViewOnly())
        return true;
    // Read-only passes down from layouts, not from a parent with a field: a read-only entry leaves
    // the entry beside it editable.
    return look.readOnly || !allHold(editableWhen) || (parent && !parent->field && parent->isReadOnly());
}

bool ControlState::isConcealed() const {
    return isDenied(Denied::Conceal) ||
           (window && ((field && window->hides(*field)) || (reveals && window->hides(*reveals))));
}

bool ControlState::isWorkable() const {
    // Read-only counts only with a field, so a button in a read-only group can still be pressed.
    return isShown() && isEnabled() && !isConcealed() && !(field && isReadOnly());
}

bool ControlState::isInput() const {
    // This rests on the order of ControlKind: kinds from Entry onward count as input, so a new
    // kind must be placed accordingly.
    return look.kind >= ControlKind::Entry;
}

bool ControlState::isInFront() const {
    if (!parent)
        return true;
    // A tab must be its sheet's chosen child, and the walk goes on upward, so in nested sheets
    // every tab on the way must be in front.
    if (look.kind == ControlKind::Tab && &parent->children.at(parent->look.chosen).state() != this)
        return false;
    return parent->isInFront();
}

std::string ControlState::refusalOf(const Value& value) const {
    for (const Rule& rule : rules)
        if (const std::string why = rule(value); !why.empty())
            return subject() + " " + why;
    return {};
}

Picture ControlState::shownPicture() const {
    if (picture)
        return *picture;
    // A field's picture depends on the window's decimal places for amounts, so this branch needs a
    // control that is in a window.
    return field ? field->picture(window->amountPlaces()) : "@s0";
}

std::string ControlState::name() const {
    const std::string said = withoutMnemonic(look.prompt.empty() ? look.caption : look.prompt);
    // The text is cut at its last colon: "&Amount:" loses its mark, then the colon, and gives
    // "Amount". Without a colon, npos keeps it whole.
    return trimmed(said.substr(0, said.rfind(':')));
}

std::string ControlState::subject() const {
    const std::string named = name();
    return named.empty() ? "This field" : named;
}

ControlView ControlState::draw() const {
    ControlView view = look;
    view.visible = isShown();
    view.mayBeShown = mayBeShown();
    view.enabled = isEnabled();
    view.readOnly = field && isReadOnly();
    view.concealed = isConcealed();
    view.refused = typed.has_value();
    // Children are passed by number, not as nested views.
    for (const Control& child : children)
        view.children.push_back(child.state().number);
    for (const Choice& choice : choices)
        view.choices.push_back(choice.caption);

    if (list) {
        view.list = std::make_shared<const ListView>(list->draw());
        view.text = typed.value_or(list->editorText());
    } else if (field || computed) {
        const Picture shown = shownPicture();
        view.field = field ? field->label() : "";
        view.number = shown.isNumber();
        view.maxLength = shown.isText() ? shown.width() : 0;
        // A width of 0 means none was set, so @s40 gives 40, while width(10) stays 10.
        if (view.width == 0 && view.kind != ControlKind::Drop)
            view.width = shown.width();
        // What a right hides does not even reach the screen.
        if (view.visible && !view.concealed)
            drawValue(*this, view);
    }
    return view;
}

} // namespace qarmo
