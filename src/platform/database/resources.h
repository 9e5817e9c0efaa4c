#pragma once

#include <filesystem>
#include <string>

namespace qarmo {

/// A file or folder that is shipped beside the program, such as "database" or "reports".
std::filesystem::path resource(const std::filesystem::path& name);

/// Throws std::runtime_error when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace qarmo
