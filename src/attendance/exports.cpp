#include "attendance/attendance.h"

namespace qarmo {

Exports attendanceExports() {
    return {};
}

} // namespace qarmo
