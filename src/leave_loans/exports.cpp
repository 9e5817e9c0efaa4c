#include "leave_loans/leave_loans.h"

namespace qarmo {

Exports leaveLoansExports() {
    return {};
}

} // namespace qarmo
