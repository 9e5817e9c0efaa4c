/*
 * Lists the leave documents of the current period, with approval and renumbering from the list.
 * The row the user stands on is in the LEA buffer, which the form, the approval and the
 * renumbering dialog share. FChangeDocNo therefore takes no arguments: LEA must hold the document
 * before it is called.
 */
#include "approval/list_approval.h"
#include "frame/dialog.h"
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "leave_loans/approval_rules.h"
#include "leave_loans/leave_loans.h"
#include "tables/leave_loans/PY_Leave.h"
#include "tables/leave_loans/PY_LeaveType.h"

namespace qarmo {
namespace {

// The filter joins two limits, the current period and the employees the user may see. Employee
// name and leave type description come from the joined tables, the other columns from the document
// itself.
ListDeclaration leaveOfCurrentPeriod() {
    return {.table = LEA,
            .columns = {Column{"A", LEA.Approved}.tick(),
                        {"Document No", LEA.DocNo},
                        {"Employee Name", EMP.EmpName, "@s25"},
                        {"From Leave Date", LEA.LeaveDate},
                        {"To Leave Date", LEA.ToLeaveDate},
                        {"Period ID", LEA.PeriodID, "@n-7"},
                        {"Leave Type", LET.Description, "@s18"},
                        {"Leave Days", LEA.LeaveDays},
                        {"Remarks", LEA.Remarks, "@s25"}},
            .joins = {{EMP, LEA.EmpID}, {LET, LEA.LeaveTypeID}},
            .filter = equals(LEA.PeriodID, Glo.CurrentPeriod) && visibleEmployees(),
            .keepsSnapshot = true,
            .order = {&LEA.DocNo},
            .form = approvingForm(FPYLeave),
            .buttons = {"&Insert", "&Change", "&Delete"}};
}

class LeaveList : public ListWindow {
public:
    LeaveList() : ListWindow{"Leave", sortedByEveryColumn(leaveOfCurrentPeriod())} {
        const Control renumber = list.rowButton("Change Doc No", [this] {
            FChangeDocNo();
            // After the dialog the buffer holds the new number, or still the old one if it was
            // cancelled or refused, so locating by it finds the right row either way.
            list.locate(equals(LEA.DocNo, LEA.DocNo));
        });
        // A document can be renumbered as long as its approval is awaited.
        setContent({.buttons = {renumber.enabledWhen([this] { return approval_.isAwaited(); }), approval_.button()}});
    }

private:
    // Static, because it supplies the initialiser of approval_ and needs nothing from the window.
    // Each kind of failure gets its own prefix, which tells from the message which step failed.
    static ApprovalOptions approvalOptions() {
        ApprovalOptions options = leaveApproval();
        options.refusalFails = showBehind("Error on TPYLeave2 - ");
        options.setFails = showBehind("Error on TPYLeave3 - ");
        options.orderFails = showBehind("Error on TPYLeave4 - ");
        options.writeFails = showBehind("Error on TPYLeave - ");
        options.followUpFails = showBehind("Error on TPYLeave5 - ");
        return options;
    }

    ListApproval approval_{list, approvalOptions()};
};

/// The database carries the approver rows along.
bool renumber(const TextField& number) {
    if (number.empty())
        return refuse(control(number), "Enter Document No", "Error!");
    // The document's own row is counted as well, so typing its present number is refused like any
    // other duplicate.
    if (countRows(LEA, equals(LEA.DocNo, number)) > 0)
        return refuse(control(number), "Doc No ('" + number.get() + "') already exists!|Choose onether one");
    // The buffer changes after both tests, so a refusal leaves the old number in it. The update
    // then writes this one column and no other field of the row.
    LEA.DocNo = number;
    LEA.updateOnly({&LEA.DocNo});
    return true;
}

} // namespace

void TPYLeave() {
    runWindow<LeaveList>({"TPYLeave", "Error on TPYLeave - "});
}

void FChangeDocNo() {
    // As long as the document number field, so whatever fits here fits there. The dialog refers to
    // this local, which lives until runDialog returns.
    TextField number{LEA.DocNo.size()};
    runDialog({"FChangeDocNo", "Error on FChangeDocNo - "},
              {.caption = "Change Document No",
               .content = {display("From Document No:", LEA.DocNo), entry("To New Document No:", number)},
               .ok = [&] { return renumber(number); }});
}

} // namespace qarmo
