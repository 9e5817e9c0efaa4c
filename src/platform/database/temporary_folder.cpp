#include "platform/database/temporary_folder.h"

#include <cstdlib>

namespace qarmo {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    std::string pattern = parent / "qarmo-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error{"A temporary folder cannot be made", parent, {errno, std::generic_category()}};
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::allowPassage() const {
    fs::permissions(path_, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
}

void createPrivateFolder(const fs::path& folder, std::error_code& error) {
    fs::create_directories(folder, error);
    if (!error)
        fs::permissions(folder, fs::perms::owner_all, error);
}

} // namespace qarmo
