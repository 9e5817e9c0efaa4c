#pragma once

#include "platform/window/control.h"
#include "platform/window/input.h"
#include "platform/window/shown_value.h"

namespace qarmo {

class Window;

/// What a window needs of the object behind a list control.
class ListBehaviour {
public:
    virtual void open() = 0;
    virtual void reload() = 0;
    [[nodiscard]] virtual ListView draw() = 0;
    [[nodiscard]] virtual std::set<Action> actions() const = 0;
    virtual void take(const Input& input) = 0;
    /// False leaves the key to the window.
    virtual bool takeKey(Keystroke key) = 0;
    /// A row was chosen while one is edited in place. False leaves that to the window.
    virtual bool takeWhileEditing(const Input& input) = 0;
    /// Stores the row being edited in place, if any; false when it was refused.
    virtual bool finishEditing() = 0;
    [[nodiscard]] virtual bool isEditing() const = 0;
    [[nodiscard]] virtual std::string editorText() const = 0;
    /// As the list shows a value of this column; nothing when it shows no such column.
    [[nodiscard]] virtual std::optional<ShownValue> shownValue(const Field& column, const Value& value) const = 0;

protected:
    ~ListBehaviour() = default;
};

/// The inside of a Control, for the window runtime and the framework. Windows go through Control.
struct ControlState {
    struct AcceptHandler {
        Handler run;
        bool inAcceptAll;
    };

    /// How it was declared and set; the window fills in the rest when it draws.
    ControlView look;
    Controls children;
    ControlState* parent = nullptr;
    Window* window = nullptr;
    int number = -1;

    Field* field = nullptr;
    std::function<Value()> computed;
    std::optional<Picture> picture;
    /// Typed and not yet accepted.
    std::optional<std::string> typed;
    Choices choices;
    std::function<Choices()> choiceSource;
    Value ticked = 1;
    Value unticked = 0;
    ListBehaviour* list = nullptr;

    std::vector<Condition> enabledWhen;
    std::vector<Condition> shownWhen;
    std::vector<Condition> editableWhen;
    std::string right;
    Denied denied = Denied::Disable;
    /// The field whose value its own would tell.
    const Field* reveals = nullptr;
    std::vector<Rule> rules;
    bool required = false;
    bool harmless = false;
    /// The "..." of the entry that it stands beside.
    bool isLookupButton = false;

    std::vector<AcceptHandler> onAccept;
    std::vector<Handler> onSelected;

    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isShown() const;
    /// Shown, or hidden only by its conditions, which may come to hold.
    [[nodiscard]] bool mayBeShown() const;
    [[nodiscard]] bool isReadOnly() const;
    [[nodiscard]] bool isConcealed() const;
    [[nodiscard]] bool isWorkable() const;
    [[nodiscard]] bool isInput() const;
    /// No other tab lies in front of it.
    [[nodiscard]] bool isInFront() const;
    [[nodiscard]] Picture shownPicture() const;
    /// As a message names it: "Base Pay" for the prompt "&Base Pay:", or else its caption.
    [[nodiscard]] std::string name() const;
    /// What a message about it begins with: its name, or "This field" when it has none.
    [[nodiscard]] std::string subject() const;
    /// The refusal of the first rule that the value breaks, with the control's name; empty when it breaks none.
    [[nodiscard]] std::string refusalOf(const Value& value) const;
    [[nodiscard]] ControlView draw() const;

private:
    [[nodiscard]] bool isDenied(Denied how) const;
};

} // namespace qarmo
