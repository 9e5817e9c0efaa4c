#include "leave_loans/leave_loans.h"

namespace qarmo {

Exports leaveLoansExports() {
    return {
        QARMO_EXPORT(TPYLeaveType),
        QARMO_EXPORT(FPYLeaveType),
    };
}

} // namespace qarmo
