#pragma once

#include <string>

namespace qarmo {

/// Starts a program and does not wait for it. The command is cut into words at blanks outside double quotes; no shell
/// sees it. Throws std::runtime_error.
void startProgram(const std::string& command);

} // namespace qarmo
