#pragma once

#include "frame/export.h"

namespace qarmo {

// Day types, shifts and their schedules
void TPYDayType();
void FPYDayType();
void TPYShift();
void FPYShift();
void FPYSchedule();
void FPYCopyShift();
void TPYProcessChangeShift();

// The exception calendar: a list with its form, and a list that is edited in place
void TPYExceptionCalendar1();
void FPYExceptionCalendar();
void TPYExceptionCalendar();

// Days worked, and the summary of those that were not
void TPYAttendance();
void FPYAttendance();
void TPYSummAttendance();
void TPYSummAtt(std::int16_t session, const std::string& employee);

Exports attendanceExports();

} // namespace qarmo
