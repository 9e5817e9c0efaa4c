#include "platform/values/private_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& place, int error) {
    throw std::runtime_error{place.string() + " cannot be written: " + std::generic_category().message(error)};
}

} // namespace

void writePrivateFile(const fs::path& place, const std::function<void(int descriptor)>& write) {
    std::string draft = place.string() + ".XXXXXX";
    // The draft is created for its owner alone, so that nothing of it is ever readable by others.
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        fail(place, errno);
    try {
        write(descriptor);
    } catch (...) {
        close(descriptor);
        unlink(draft.c_str());
        throw;
    }
    if (close(descriptor) != 0 || std::rename(draft.c_str(), place.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        fail(place, error);
    }
}

} // namespace qarmo
