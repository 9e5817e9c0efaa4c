#pragma once

#include "platform/values/field.h"
#include "platform/window/view.h"

#include <functional>
#include <optional>

namespace qarmo {

class ListBehaviour;
struct ControlState;

using Handler = std::function<void()>;
using Condition = std::function<bool()>;
/// Why a value may not stand, in words that follow the name of its control ("cannot be negative."); empty when it may.
using Rule = std::function<std::string(const Value&)>;

struct Choice {
    std::string caption;
    Value value;
};
using Choices = std::vector<Choice>;

/// Empty for a value that is none of them.
std::string captionOf(const Choices& choices, const Value& value);

/// What becomes of a control whose right the user lacks.
enum class Denied { Disable, Hide, Conceal };

/// A handle on one control: copies name the same control. Every setter returns the control, so that a window's
/// layout is one expression. What stands inside or beside a control is hidden and disabled with it.
class Control {
public:
    explicit Control(ControlKind kind);

    // How it looks.
    Control picture(const Picture& picture) const;
    Control width(int characters) const;
    Control tip(std::string text) const;
    Control icon(Icon icon) const;
    Control bold() const;
    /// Typed characters are masked.
    Control secret() const;
    Control setPrompt(std::string prompt) const;
    Control setCaption(std::string caption) const;
    /// Adds content to a layout control; beside any other, it stands to the right.
    Control add(const Control& child) const;
    template <class... More>
    Control beside(const More&... controls) const {
        (add(controls), ...);
        return *this;
    }

    // Whether it can be worked: set when something happens, or stated once as a condition that is always kept.
    Control enable(bool enabled = true) const;
    Control disable() const { return enable(false); }
    Control show(bool shown = true) const;
    Control hide() const { return show(false); }
    Control readOnly(bool readOnly = true) const;
    /// Conditions are asked at every drawing, so they read buffers and variables, not the database.
    Control enabledWhen(Condition condition) const;
    Control shownWhen(Condition condition) const;
    Control editableWhen(Condition condition) const;
    /// Guards it with a right of the window's gate, named as in the rights list.
    Control needs(std::string right, Denied otherwise = Denied::Disable) const;
    /// Its value is worked out from that field's, and would tell it: it is concealed wherever the window hides that.
    Control reveals(const Field& source) const;
    /// A form does not complete while it is empty.
    Control required(bool required = true) const;
    /// A value that breaks the rule is refused in the control's name: when it is typed, before the field takes it,
    /// so that it stays as typed; and in the accept-all pass, whatever put it there.
    Control rule(Rule rule) const;
    /// It changes no data, so it works in a window opened for viewing too.
    Control harmless() const;

    // Of check boxes, options and drop lists.
    Control values(Value ticked, Value unticked) const;
    Control setChoices(Choices choices) const;
    /// Asked when the window opens, and by reloadChoices().
    Control choicesFrom(std::function<Choices()> source) const;
    Control reloadChoices() const;

    // Handlers run in the order in which they were added, until one of them moves the focus or calls endAccept().
    /// A changed entry was left, a choice was made, a button was pressed. Not in OK's accept-all pass.
    Control onAccept(Handler handler) const;
    /// The same, and in the accept-all pass too.
    Control onEveryAccept(Handler handler) const;
    /// It got the focus; of a tab, it came to the front.
    Control onSelected(Handler handler) const;

    /// Gives it the focus and shows its tab. From an accept handler this is a refusal: the button press or the
    /// accept-all pass that brought the accept about does not go on.
    void focus() const;
    /// Runs its accept handlers once the present event is done.
    void postAccepted() const;

    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] bool isReadOnly() const;
    /// Shown, enabled and not read-only: it takes input.
    [[nodiscard]] bool isWorkable() const;

    [[nodiscard]] ControlState& state() const { return *state_; }
    bool operator==(const Control&) const = default;

private:
    std::shared_ptr<ControlState> state_;
};

using Controls = std::vector<Control>;

Control layoutOf(ControlKind kind, std::string caption, const Controls& content);

inline Control column(const Controls& content) {
    return layoutOf(ControlKind::Column, "", content);
}
inline Control row(const Controls& content) {
    return layoutOf(ControlKind::Row, "", content);
}
inline Control group(std::string title, const Controls& content) {
    return layoutOf(ControlKind::Group, std::move(title), content);
}
inline Control sheet(const Controls& tabs) {
    return layoutOf(ControlKind::Sheet, "", tabs);
}
inline Control tab(std::string title, const Controls& content) {
    return layoutOf(ControlKind::Tab, std::move(title), content);
}
/// A sheet with the one tab "General".
inline Control generalTab(const Controls& content) {
    return sheet({tab("General", content)});
}
inline Control spring() {
    return Control{ControlKind::Spring};
}

Control label(std::string text);
/// Unless it is given a picture, a bound control has that of its field's type.
Control entry(std::string prompt, Field& field);
Control textBox(std::string prompt, Field& field);
Control display(std::string prompt, Field& field);
/// Shows a computed value, through the picture if it is given one.
Control display(std::string prompt, std::function<Value()> value);
/// 1 when ticked and 0 when not, unless it is given other values().
Control check(std::string caption, Field& field);
Control option(std::string title, Field& field, Choices choices);
Control drop(std::string prompt, Field& field, Choices choices = {});
Control button(std::string caption, Handler pressed = {});
Control image(Field& file);
Control preview(Document document);

/// For amounts and counts that have no meaning below zero.
Rule notNegative();
/// The limit is named in the refusal: "cannot be more than Work Days (20)."
Rule noMoreThan(std::string limitName, std::function<Decimal()> limit);
/// The limit is named by a text around its value: "cannot be more than " + named(31) + ".".
Rule noMoreThan(std::function<Decimal()> limit, std::function<std::string(const Decimal&)> named);

} // namespace qarmo
