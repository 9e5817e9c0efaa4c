#pragma once

#include "frame/export.h"

namespace qarmo {

void TPYDayType();
void FPYDayType();
void TPYShift();
void FPYShift();
void FPYSchedule();
void FPYCopyShift();
void TPYProcessChangeShift();
void TPYExceptionCalendar1();
void FPYExceptionCalendar();
void TPYExceptionCalendar();
void TPYAttendance();
void FPYAttendance();
void TPYSummAttendance();
void TPYSummAtt(std::int16_t, const std::string&);

Exports attendanceExports();

} // namespace qarmo
