#pragma once

#include "platform/window/input.h"

// What follows for the layout and the keyboard from the way that a window's controls are nested.
namespace qarmo::qt {

bool isContainer(ControlKind kind);

/// The children of a column. Those of a plain column within it are among them, so that all prompts line up.
std::vector<int> linesOf(const WindowView& view, int column);
/// The control whose prompt starts that line: itself, or the first of a row; -1 for none.
int promptedIn(const WindowView& view, int line);

/// The row of buttons that ends an ordinary window; -1 for none.
int closingButtons(const WindowView& view);

bool takesSpareWidth(const WindowView& view, int control);
/// Its weight when a column shares out spare height.
int heightShare(const WindowView& view, int control);
/// That each list shows when the window opens.
int rowsWanted(const WindowView& view);

/// What Alt and that letter do, if any control in sight carries it.
std::optional<Input> mnemonicInput(const WindowView& view, char letter);

} // namespace qarmo::qt
