/*
 * Offers work types, shifts, leave types and payment points for picking. Each picker here runs a
 * list on a global table buffer; the two shift pickers share pickShift(), and the longer payment
 * point list comes from paymentPointList().
 */
#include "frame/list_window.h"
#include "pickers/lists.h"
#include "pickers/pickers.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/leave_loans/PY_LeaveType.h"
#include "tables/organisation/PY_PaymentPoint.h"
#include "tables/organisation/PY_WorkType.h"

namespace qarmo {
namespace {

// An empty filter, as SelectPYShift passes, leaves the list unrestricted.
void pickShift(const char* name, Sql filter) {
    runList(name, "Select Shift",
            {.table = SHF,
             .columns = {{"Shift ID", SHF.ShiftID},
                         {"Shift Name", SHF.ShiftName},
                         {"Day Off 1", SHF.DayOff1},
                         {"Day Off 2", SHF.DayOff2},
                         {"Day Off 3", SHF.DayOff3}},
             .filter = std::move(filter)});
}

} // namespace

void SelectPYWorkType() {
    runList("SelectPYWorkType", "Work Type",
            {.table = WRT, .columns = {{"Work Type ID", WRT.WorktypeID}, {"Description", WRT.Description}}});
}

void SelectPYShift() {
    pickShift("SelectPYShift", {});
}

// Shift 0 is left out here, while SelectPYShift still offers it.
void SelectPYShiftLeave() {
    pickShift("SelectPYShiftLeave", differs(SHF.ShiftID, 0));
}

void SelectPYLeaveType() {
    runList("SelectPYLeaveType", "Leave Type",
            {.table = LET,
             .columns = {Column{"LT", LET.Losttime_}.tick(),
                         {"Leave Type ID", LET.LeaveTypeID},
                         {"Description", LET.Description}}});
}

// Works on PAP like paymentPointList() but repeats five of its columns, so a field renamed in that
// table has to be changed in both places.
void SelectPYPmtPoint() {
    runList("SelectPYPmtPoint", "Payment Point",
            {.table = PAP,
             .columns = {{"Point ID", PAP.Pmt_PointID},
                         {"Description", PAP.Description},
                         {"Contact", PAP.Contact},
                         {"Address", PAP.Address},
                         {"Bank Name", PAP.BankName}}});
}

void SelectPYPaymentPoint() {
    runList("SelectPYPaymentPoint", "Payment Point", paymentPointList());
}

} // namespace qarmo
