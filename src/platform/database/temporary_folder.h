#pragma once

#include <filesystem>

namespace qarmo {

/// A new folder that only its owner can open. It is removed with all that it holds.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = "/tmp");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Lets other users through to what it holds, as the server of a program run by root needs.
    void allowPassage() const;

private:
    std::filesystem::path path_;
};

/// Creates the folder if need be and closes it to everyone but its owner, also when it was open before.
void createPrivateFolder(const std::filesystem::path& folder, std::error_code& error);

} // namespace qarmo
