/*
 * Loads the drawing library at run time, so that only a test that draws needs it.
 */
#include "support/pictures.h"

#include "platform/database/resources.h"

#include <dlfcn.h>

namespace qarmo {

void drawPicture(const Screen::State& state, const std::string& file) {
    // Tried once: after a failed load, each later call throws too.
    static void* const module = dlopen(resource("libqarmo_pictures.so").c_str(), RTLD_NOW);
    void* const draw = module ? dlsym(module, "drawWindows") : nullptr;
    if (!draw)
        throw std::runtime_error{"Pictures need the target qarmo_pictures to be built."};
    // dlsym knows no types, so drawWindows must keep exactly the signature of drawPicture.
    reinterpret_cast<decltype(&drawPicture)>(draw)(state, file);
}

} // namespace qarmo
