#pragma once

namespace qarmo::qt {

/// Starts Qt without a display, once, for tests and tools. The application lives until the process ends.
void startOffscreen();

} // namespace qarmo::qt
