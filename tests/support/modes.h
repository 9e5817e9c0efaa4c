#pragma once

#include <filesystem>
#include <fmt/format.h>

namespace qarmo {

/// As chmod takes it: "700".
inline std::string modeOf(const std::filesystem::path& file) {
    return fmt::format("{:o}", static_cast<unsigned>(std::filesystem::status(file).permissions()));
}

} // namespace qarmo
