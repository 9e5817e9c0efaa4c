#include "additions_deductions/additions_deductions.h"

namespace qarmo {

Exports additionsDeductionsExports() {
    return {};
}

} // namespace qarmo
