#pragma once

#include "platform/qt/desktop.h"

// Works the real widgets as a keyboard does, for tools and tests.
namespace qarmo::qt {

/// Presses keys without waiting for anything: "Insert text:ABC Tab Ctrl+PgDown Alt+O".
/// The names are Qt's; in a text, _ stands for a blank and __ for an underscore.
void pressKeys(QWidget& frame, const std::string& keys);

/// Runs the event loop until the condition holds. Throws when that takes too long.
void waitUntil(const std::function<bool()>& condition);
/// Until every procedure waits for input.
void waitUntilIdle(const Desktop& desktop);

} // namespace qarmo::qt
