/*
 * Makes folders closed to other users: a uniquely named one that lives as long as its object, and
 * one at a given path that stays.
 */
#include "platform/database/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace qarmo {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    // mkdtemp writes the real name over the X's, so the path is taken from the pattern afterwards.
    std::string pattern = parent / "qarmo-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error{"A temporary folder cannot be made", parent, {errno, std::generic_category()}};
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Failures are dropped, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::allowPassage() const {
    // Execute without read lets others reach a path they know, but not list the folder.
    fs::permissions(path_, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
}

void createPrivateFolder(const fs::path& folder, std::error_code& error) {
    // Made for its owner alone from the start; the permissions then also close one that was there.
    if (const fs::path parent = folder.parent_path(); !parent.empty() && (fs::create_directories(parent, error), error))
        return;
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        error = {errno, std::generic_category()};
    else
        fs::permissions(folder, fs::perms::owner_all, error);
}

} // namespace qarmo
