// The days worked in the current accounting period.
#include "attendance/attendance.h"
#include "common/current_period.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "tables/attendance/PY_Attendance.h"
#include "tables/attendance/VPY_ATTENDANCE.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

// Without a current period the filter is false and the list stays empty, rather than showing the
// days of every period.
Sql inCurrentPeriod() {
    const auto period = currentPeriodDates();
    return period ? between(ATT.DateID, period->first, period->last) : Sql{"false"};
}

// Only a deletion is tested here, and true lets the request go on. Inserting and changing pass
// with 0, because the form tests the payroll itself before it saves.
bool keepApprovedDay(Request request) {
    const int approvedIn =
        request == Request::Delete ? callFunction<int>("PY_AllowedRecalpayroll", ATT.EmpID, ATT.DateID) : 0;
    if (approvedIn != 0)
        message(fmt::format("Cannot delete| Payroll of this attendance have been approved (pmtid : {})", approvedIn),
                "Warning", Icon::Exclamation);
    return approvedIn == 0;
}

/// After a save, the form itself has the payroll recalculated.
void callForm() {
    // The request, the employee and the day are copied before the form runs, as they live in
    // shared buffers that may hold something else when it returns. The recalculation after a
    // deletion needs the key of the row that was deleted.
    const bool deleting = GlobalRequest == Request::Delete;
    const std::string employee = ATT.EmpID;
    const Date day = ATT.DateID;
    FPYAttendance();
    if (deleting)
        callRoutine("PY_ReAttpayroll", employee, day);
}

// The clock times shown come from the view joined on employee and date, not from the attendance
// row itself.
class AttendanceList : public ListWindow {
public:
    AttendanceList()
        : ListWindow{"Attendance",
                     {.table = ATT,
                      .columns = {{"Date", ATT.DateID},
                                  {"Employee ID", ATT.EmpID},
                                  {"Name", EMP.EmpName},
                                  {"Start", vPYATT.starts_},
                                  {"Start Break", vPYATT.break1_},
                                  {"End Break", vPYATT.Break2_},
                                  {"End", vPYATT.ends_}},
                      .joins = {{vPYATT, ATT.EmpID, ATT.DateID}, {EMP, ATT.EmpID}},
                      .filter = inCurrentPeriod() && visibleEmployees(),
                      .form = callForm,
                      .before = keepApprovedDay,
                      .buttons = {"&Insert", "&Change", "&Delete"}}} {}
};

} // namespace

void TPYAttendance() {
    runWindow<AttendanceList>({"TPYAttendance", "Error on TPYAttendance - "});
}

} // namespace qarmo
