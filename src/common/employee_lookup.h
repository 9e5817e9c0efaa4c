#pragma once

#include "frame/lookup.h"
#include "frame/row_security.h"
#include "pickers/pickers.h"

namespace qarmo {

/// An employee of a security level that lists the user. Any other counts as unknown.
inline Lookup visibleEmployee(Unknown unknown, Handler picker = PYSelectEmployee) {
    return {.key = EMP.EmpID,
            .picker = std::move(picker),
            .description = &EMP.EmpName,
            .filter = levelListsLogin,
            .unknown = unknown};
}

} // namespace qarmo
