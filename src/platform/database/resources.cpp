/*
 * Finds shipped files beside the binary that holds this code, and reads files whole.
 */
#include "platform/database/resources.h"

#include <dlfcn.h>
#include <fstream>
#include <sstream>

namespace qarmo {

std::filesystem::path resource(const std::filesystem::path& name) {
    static const char inThisLibrary = 0;
    Dl_info library{};
    // dladdr names the binary that contains this static's address, be it a library or the program.
    dladdr(&inThisLibrary, &library);
    return std::filesystem::absolute(library.dli_fname).parent_path() / name;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream)
        throw std::runtime_error{"The file " + file.string() + " cannot be read."};
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace qarmo
