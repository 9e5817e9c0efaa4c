#include "pickers/pickers.h"

namespace qarmo {

Exports pickersExports() {
    return {
        QARMO_EXPORT(SelectPYWorkType),
    };
}

} // namespace qarmo
