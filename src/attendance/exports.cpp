#include "attendance/attendance.h"

namespace qarmo {

Exports attendanceExports() {
    return {
        QARMO_EXPORT(TPYDayType),
        QARMO_EXPORT(FPYDayType),
        QARMO_EXPORT(TPYShift),
        QARMO_EXPORT(FPYShift),
        QARMO_EXPORT(FPYSchedule),
        QARMO_EXPORT(FPYCopyShift),
        QARMO_EXPORT(TPYProcessChangeShift),
        QARMO_EXPORT(TPYExceptionCalendar1),
        QARMO_EXPORT(FPYExceptionCalendar),
        QARMO_EXPORT(TPYExceptionCalendar),
        QARMO_EXPORT(TPYAttendance),
        QARMO_EXPORT(FPYAttendance),
        QARMO_EXPORT(TPYSummAttendance),
        QARMO_EXPORT(TPYSummAtt),
    };
}

} // namespace qarmo
