#pragma once

#include "platform/window/screen.h"

namespace qarmo {

/// Draws the windows of `state` to a PNG file, as the program shows them on its smallest screen.
/// Qt is loaded only now. Call it from one thread.
void drawPicture(const Screen::State& state, const std::string& file);

} // namespace qarmo
