#pragma once

#include "platform/framework/errors.h"
#include "platform/framework/ini.h"

// Start and stop of the suite's global library.
namespace qarmo::TENVI {

/// Every window and table manager uses the host's objects from now on; for a null, the library's own.
inline void init(ErrorClass* errors, IniClass* ini) {
    useErrors(errors);
    useIni(ini);
}

/// Lets go of the host's objects, which the host may then destroy.
inline void kill() {
    init(nullptr, nullptr);
}

} // namespace qarmo::TENVI
