// The attendance summary: an employee's work days without attendance, which the clerk turns into leave.
#include "attendance/attendance.h"
#include "common/current_period.h"
#include "common/temporary_session.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "frame/row_security.h"
#include "leave_loans/leave_loans.h"
#include "pickers/pickers.h"
#include "platform/framework/sql_list.h"
#include "tables/attendance/PY_SummAtt.h"
#include "tables/attendance/VPY_SUMMATT.h"
#include "tables/leave_loans/PY_LeaveType.h"

namespace qarmo {
namespace {

Sql linesOf(int session, const Value& employee) {
    return equals(PYSA.SessionID, session) && equals(PYSA.EmpID, employee);
}

bool clearAndStay(Field& field) {
    field.clear();
    control(field).focus();
    return false;
}

Control dateInPeriod(std::string prompt, DateField& date) {
    return entry(std::move(prompt), date).onAccept([&date] {
        if (const auto period = currentPeriodDates(); !period || !period->holds(date))
            clearAndStay(date);
    });
}

class SummaryDialog : public Dialog {
public:
    SummaryDialog() : Dialog{"Process Summary Attendance", "&OK", "&Cancel"} {
        setContent({group("", {lookupEntry("Employee ID:", employee_,
                                           {.key = EMP.EmpID, .picker = PYSelectEmployee, .filter = levelListsLogin}),
                               dateInPeriod("From Date:", from_), dateInPeriod("To Date:", to_)})});
    }

private:
    bool opening() override {
        session_ = static_cast<std::int16_t>(reserveSession(PYSA.SessionID, PYSA.EmpID));
        return true;
    }

    bool takeOk() override {
        if (!maySeeEmployee(employee_))
            return clearAndStay(employee_);
        if (to_.get() < from_.get()) {
            message("From Date must before To Date.", "Warning", Icon::Stop);
            return clearAndStay(to_);
        }
        return attempt("Error on TPYSummAttendance - ", [this] {
            callRoutine("PY_CreateSummAtt", session_, employee_, from_, to_);
            TPYSummAtt(session_, employee_);
            deleteRows(PYSA, linesOf(session_, employee_));
        });
    }

    std::int16_t session_ = 0;
    TextField employee_{EMP.EmpID.size()};
    DateField from_;
    DateField to_;
};

bool pickLeaveType() {
    return pickInto(PYSA.LeaveTypeID, LET.LeaveTypeID, TPYLeaveType);
}

bool acceptLeaveType() {
    return LET.fetch(PYSA.LeaveTypeID) || pickLeaveType();
}

class SummaryLines : public Dialog {
public:
    SummaryLines(int session, std::string employee)
        : Dialog{"Process Summary Attendance", "&Process", "&Cancel"}, session_{session}, employee_{
                                                                                              std::move(employee)} {
        setViewOnly(request() == Request::View);
        name_.set(lookUp(EMP.EmpName, equals(EMP.EmpID, employee_)));
        setContent({display("Employee:", name_), lines_.panel()});
    }

private:
    bool takeOk() override {
        return attempt([this] {
            callRoutine("PY_ProcessSummAtt", session_, employee_, Glo.CurrentSiteID, Glo.CurrentPeriod,
                        Glo.CurrentLogin);
        });
    }

    void primeLine() const {
        PYSA.SessionID = session_;
        PYSA.LineNo = nextNumber(PYSA.LineNo, equals(PYSA.SessionID, session_));
        PYSA.EmpID = employee_;
    }

    int session_;
    std::string employee_;
    TextField name_{EMP.EmpName.size()};
    SqlList lines_{{.table = PYSA,
                    .columns = {{"No", PYSA.LineNo, "@n-3"},
                                Column{"L", PYSA.FromLeaveTrans_}.tick(),
                                Column{"P", PYSA.Process_}.tick().editable().freeze(),
                                {"Date", PYSA.DateID},
                                {"Leave Time", VPYSA.LvTime},
                                {"To Leave Time", VPYSA.TLvTime},
                                Column{"Leave Type", PYSA.LeaveTypeID}.editable(acceptLeaveType).lookup(pickLeaveType),
                                {"Description", LET.Description}},
                    .joins = {{VPYSA, PYSA.SessionID, PYSA.LineNo}, {LET, PYSA.LeaveTypeID}},
                    .filter = linesOf(session_, employee_),
                    .order = {&PYSA.LeaveTypeID},
                    .fixedOrder = true,
                    .stepLocator = true,
                    .prime = [this] { primeLine(); }}};
};

} // namespace

void TPYSummAttendance() {
    runWindow<SummaryDialog>("TPYSummAttendance");
}

void TPYSummAtt(std::int16_t session, const std::string& employee) {
    runWindow<SummaryLines>({"TPYSummAtt", "Error on TPYSummAtt - "}, session, employee);
}

} // namespace qarmo
