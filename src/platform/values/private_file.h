#pragma once

#include <filesystem>
#include <functional>

namespace qarmo {

/// Writes a file for its owner alone, as a file of pay, or of who works on what, must be: it is created so (mode 600,
/// whatever the umask) beside its place under a name of its own, and renamed into place when whole, so that a failure
/// leaves what was there. `write` writes to the descriptor that it is given, and throws on failure. Throws
/// std::runtime_error with a text fit for the user.
void writePrivateFile(const std::filesystem::path& place, const std::function<void(int descriptor)>& write);

} // namespace qarmo
