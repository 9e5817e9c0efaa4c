#pragma once

#include "platform/window/view.h"

#include <optional>

namespace qarmo {

/// The keys that the window model handles. All others belong to the control being typed in.
enum class Keystroke {
    Tab,
    BackTab,
    Enter,
    Escape,
    Insert,       ///< in a list
    Delete,       ///< in a list
    NextTab,      ///< Ctrl+PageDown
    PreviousTab,  ///< Ctrl+PageUp
    Lookup,       ///< F4: the "..." of the entry or cell
    History,      ///< Ctrl+'
    RegisterGate, ///< Ctrl+F8
};

/// What the user did. The window decides what follows, the move of the focus included.
struct Input {
    enum class Kind {
        Focus,       ///< a click into `control`
        Press,       ///< the button `control`
        Choose,      ///< choice, tab or list row `index` of `control`; for a check box 1 or 0
        DoubleClick, ///< on the cell at `index` and `column` of a list
        RightClick,  ///< likewise
        Header,      ///< a click on the heading of `column`
        Scroll,      ///< row `index` of a list has come into sight
        Key,         ///< `key`, in the control that has the focus
        Character,   ///< `character` was typed on the list `control`, outside a cell's editor
        Toolbar,     ///< `action`, for the list `control` or else the one last used
        Close,       ///< the close box
        Refresh,     ///< the lists are read again; it waits while its window is covered
        Activate,    ///< the window came to the front of the frame
        News,        ///< the procedure has learned what became of a commit that was not known; for the window in front
    };

    /// The text of the entry or cell editor that was typed in since the last input.
    struct Edit {
        int control = -1;
        std::string text;
    };

    Kind kind = Kind::Focus;
    int window = 0; ///< an input for a window that is covered or closed by then is dropped
    int control = -1;
    int index = -1;
    int column = -1;
    Keystroke key = Keystroke::Tab;
    Action action = Action::First;
    std::string character;
    std::optional<Edit> edit;
};

} // namespace qarmo
