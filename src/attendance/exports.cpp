/*
 * Names the attendance windows that can be called from outside, and which of them are gated, some
 * with maintenance rights. A window added to attendance.h needs its own line here to be exported.
 */
#include "attendance/attendance.h"

namespace qarmo {

Exports attendanceExports() {
    return {
        QARMO_EXPORT(TPYDayType).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYDayType),
        QARMO_EXPORT(TPYShift).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYShift),
        QARMO_EXPORT(FPYSchedule),
        QARMO_EXPORT(FPYCopyShift),
        QARMO_EXPORT(TPYProcessChangeShift).gated(),
        QARMO_EXPORT(TPYExceptionCalendar1).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYExceptionCalendar),
        QARMO_EXPORT(TPYExceptionCalendar).gated(),
        QARMO_EXPORT(TPYAttendance).gated({.rights = maintenanceRights}),
        QARMO_EXPORT(FPYAttendance),
        QARMO_EXPORT(TPYSummAttendance).gated(),
        QARMO_EXPORT(TPYSummAtt),
    };
}

} // namespace qarmo
