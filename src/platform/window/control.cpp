/*
 * Builds controls and ready-made rules for their values. A Control is a handle on a shared
 * ControlState: setters write into that state and return the handle, and the factory functions
 * chain them. Plain settings replace the earlier one, while conditions, rules, handlers and
 * children add up. Focus and posted accepts need the window, and throw while the state has none.
 */
#include "platform/window/control.h"

#include "platform/window/control_state.h"
#include "platform/window/window.h"

#include <algorithm>

namespace qarmo {
namespace {

Control bound(ControlKind kind, Field& field) {
    Control control{kind};
    // Only the address is kept, so the field must outlive the control.
    control.state().field = &field;
    return control;
}

Window& windowOf(const ControlState& state) {
    if (!state.window)
        throw std::logic_error{"The control is in no window's layout."};
    return *state.window;
}

} // namespace

std::string captionOf(const Choices& choices, const Value& value) {
    // Values are compared by text and by being null, so null does not find a choice whose value is
    // the empty text. Of equal values the first gives the caption.
    const auto found = std::ranges::find(choices, value, &Choice::value);
    return found == choices.end() ? "" : found->caption;
}

Control::Control(ControlKind kind) : state_{std::make_shared<ControlState>()} {
    state_->look.kind = kind;
    // In a sheet this is the index of the tab in front, which isInFront() looks up among the
    // children; so a new sheet starts with its first tab.
    if (kind == ControlKind::Sheet)
        state_->look.chosen = 0;
}

Control Control::picture(const Picture& picture) const {
    state_->picture = picture;
    return *this;
}

Control Control::width(int characters) const {
    state_->look.width = characters;
    return *this;
}

Control Control::tip(std::string text) const {
    state_->look.tip = std::move(text);
    return *this;
}

Control Control::icon(Icon icon) const {
    state_->look.icon = icon;
    return *this;
}

Control Control::bold() const {
    state_->look.bold = true;
    return *this;
}

Control Control::secret() const {
    state_->look.secret = true;
    return *this;
}

Control Control::setPrompt(std::string prompt) const {
    state_->look.prompt = std::move(prompt);
    return *this;
}

Control Control::setCaption(std::string caption) const {
    state_->look.caption = std::move(caption);
    return *this;
}

Control Control::add(const Control& child) const {
    // The parent holds its children by shared handles, but the child points back plainly; two
    // shared pointers would keep each other alive for ever. A child has one parent, the last that
    // added it.
    child.state_->parent = state_.get();
    state_->children.push_back(child);
    return *this;
}

Control Control::enable(bool enabled) const {
    // This is one of several tests: a condition, a lacking right or a disabled parent still
    // disables the control after enable(true).
    state_->look.enabled = enabled;
    return *this;
}

Control Control::show(bool shown) const {
    state_->look.visible = shown;
    return *this;
}

Control Control::readOnly(bool readOnly) const {
    state_->look.readOnly = readOnly;
    return *this;
}

Control Control::enabledWhen(Condition condition) const {
    // Conditions add up and all must hold, so a further call can only narrow when the control is
    // enabled.
    state_->enabledWhen.push_back(std::move(condition));
    return *this;
}

Control Control::shownWhen(Condition condition) const {
    state_->shownWhen.push_back(std::move(condition));
    return *this;
}

Control Control::editableWhen(Condition condition) const {
    state_->editableWhen.push_back(std::move(condition));
    return *this;
}

Control Control::needs(std::string right, Denied otherwise) const {
    // A control has one right, so a second call replaces both the right and what its lack does. An
    // empty right guards nothing.
    state_->right = std::move(right);
    state_->denied = otherwise;
    return *this;
}

Control Control::reveals(const Field& source) const {
    state_->reveals = &source;
    return *this;
}

Control Control::required(bool required) const {
    state_->required = required;
    return *this;
}

Control Control::rule(Rule rule) const {
    // Rules are asked in this order and the first broken one words the refusal.
    state_->rules.push_back(std::move(rule));
    return *this;
}

Control Control::harmless() const {
    // This lifts only the read-only state of a window opened for viewing; readOnly() and
    // editableWhen() still apply.
    state_->harmless = true;
    return *this;
}

Control Control::values(Value ticked, Value unticked) const {
    state_->ticked = std::move(ticked);
    state_->unticked = std::move(unticked);
    return *this;
}

Control Control::setChoices(Choices choices) const {
    state_->choices = std::move(choices);
    return *this;
}

Control Control::choicesFrom(std::function<Choices()> source) const {
    // The source is only stored here; the choices stay as they are until it is asked.
    state_->choiceSource = std::move(source);
    return *this;
}

Control Control::reloadChoices() const {
    // Without a source, choices given by setChoices() stay. With one, the whole list is replaced.
    if (state_->choiceSource)
        state_->choices = state_->choiceSource();
    return *this;
}

Control Control::onAccept(Handler handler) const {
    // Both kinds of accept handler go into one list, so that they keep their common order; the
    // flag marks those that also run in the accept-all pass.
    state_->onAccept.push_back({std::move(handler), false});
    return *this;
}

Control Control::onEveryAccept(Handler handler) const {
    state_->onAccept.push_back({std::move(handler), true});
    return *this;
}

Control Control::onSelected(Handler handler) const {
    state_->onSelected.push_back(std::move(handler));
    return *this;
}

void Control::focus() const {
    windowOf(*state_).sendFocus(*state_);
}

void Control::postAccepted() const {
    // The window is looked up now, so a control outside a layout throws here and not later. The
    // posted call holds plain addresses and keeps neither window nor control alive.
    Window& window = windowOf(*state_);
    window.post([&window, control = state_.get()] { window.accept(*control); });
}

bool Control::isEnabled() const {
    return state_->isEnabled();
}

bool Control::isShown() const {
    return state_->isShown();
}

bool Control::isReadOnly() const {
    return state_->isReadOnly();
}

bool Control::isWorkable() const {
    return state_->isWorkable();
}

Control layoutOf(ControlKind kind, std::string caption, const Controls& content) {
    Control layout{kind};
    // The order of the content counts: in a sheet, a tab's place here is the index by which it is
    // chosen.
    for (const Control& child : content)
        layout.add(child);
    return layout.setCaption(std::move(caption));
}

Control label(std::string text) {
    return Control{ControlKind::Label}.setCaption(std::move(text));
}

Control entry(std::string prompt, Field& field) {
    return bound(ControlKind::Entry, field).setPrompt(std::move(prompt));
}

Control textBox(std::string prompt, Field& field) {
    return bound(ControlKind::TextBox, field).setPrompt(std::move(prompt));
}

Control display(std::string prompt, Field& field) {
    return bound(ControlKind::Display, field).setPrompt(std::move(prompt));
}

Control display(std::string prompt, std::function<Value()> value) {
    Control control{ControlKind::Display};
    // With no field behind it, the value is asked for whenever it is drawn, and shown as unlimited
    // text unless a picture is given.
    control.state().computed = std::move(value);
    return control.setPrompt(std::move(prompt));
}

Control check(std::string caption, Field& field) {
    return bound(ControlKind::Check, field).setCaption(std::move(caption));
}

Control option(std::string title, Field& field, Choices choices) {
    return bound(ControlKind::Option, field).setCaption(std::move(title)).setChoices(std::move(choices));
}

Control drop(std::string prompt, Field& field, Choices choices) {
    return bound(ControlKind::Drop, field).setPrompt(std::move(prompt)).setChoices(std::move(choices));
}

Control button(std::string caption, Handler pressed) {
    Control control{ControlKind::Button};
    // An empty function is left out, since calling it would throw; such a button simply has no
    // handler of its own yet.
    if (pressed)
        control.onAccept(std::move(pressed));
    return control.setCaption(std::move(caption));
}

Control preview(Document document) {
    const Control control{ControlKind::Preview};
    // Each drawing copies the look, so the document is held by a shared pointer to const: the
    // views then share one document and cannot change it.
    control.state().look.document = std::make_shared<const Document>(std::move(document));
    return control;
}

Control image(Field& file) {
    constexpr int portraitWidth = 22;
    return bound(ControlKind::Image, file).width(portraitWidth);
}

Rule notNegative() {
    // A value that is no number reads as 0, so null and empty pass: -0.01 is refused, 0 is not.
    return [](const Value& value) { return value.as<Decimal>() < 0 ? "cannot be negative." : ""; };
}

Rule noMoreThan(std::string limitName, std::function<Decimal()> limit) {
    // This builds only the name with its value, such as "Work Days (20)"; the other overload adds
    // the words around it and does the comparing.
    return noMoreThan(std::move(limit), [limitName = std::move(limitName)](const Decimal& most) {
        return limitName + " (" + most.text() + ")";
    });
}

Rule noMoreThan(std::function<Decimal()> limit, std::function<std::string(const Decimal&)> named) {
    return [limit = std::move(limit), named = std::move(named)](const Value& value) -> std::string {
        // The limit is asked at each check, not when the rule is made, so a limit that changes
        // with other entries is followed. It is asked once, so the number compared is the number
        // named. The limit itself passes: with 31, 31 stands and 32 is refused.
        const Decimal most = limit();
        return value.as<Decimal>() > most ? "cannot be more than " + named(most) + "." : "";
    };
}

} // namespace qarmo
