// The rolling sheet: the clerk marks employees, gives each a new code, and applies the sheet.
#include "common/temporary_session.h"
#include "employees/employees.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "tables/employees/PY_Emp2Rolling.h"
#include "tables/employees/PY_Employee.h"
#include "tables/employees/PY_NewEmpGroup.h"

namespace qarmo {
namespace {

// The first of two windows: here employees are marked, and Confirm leads to the window where the
// marked ones get their new codes. Rows of placeholderEmployee are filtered out, so they cannot be
// marked.
class Sheet : public ListWindow {
public:
    Sheet(std::int16_t dimensionNumber, std::int16_t session)
        : ListWindow{"Prepare Rolling Sheet",
                     {.table = PYRol,
                      .columns = {Column{"P", PYRol.Process_}.tick(),
                                  {"Employee ID", PYRol.EmpID},
                                  {"Name", EMP.EmpName},
                                  {"Group", PYRol.OldGroup}},
                      .joins = {{EMP, PYRol.EmpID}},
                      .filter = equals(PYRol.SessionID, session) && differs(PYRol.EmpID, placeholderEmployee)}} {
        // Each mark is stored at once, because the second window finds the marked employees by
        // Process_ in the table. The reload then brings the new tick into view.
        list.onActivate([this] {
            PYRol.Process_ = PYRol.Process_.empty() ? 1 : 0;
            attemptOrFileError([] { PYRol.update(); });
            list.reload();
        });
        // The dimension and session are captured by copy, as the constructor's parameters are gone
        // when the button is pressed. The sheet closes after the second window, however that one
        // ended.
        const Control confirm = button("&Confirm", [=, this] {
            TPYRollingSheetProcess(dimensionNumber, session);
            finish(Response::Completed);
        });
        setLayout(column({list.panel(), row({label("Double-click or press Enter to mark an employee."), spring(),
                                             confirm, exitButton("&Exit")})}));
    }
};

// True when a code was picked, which lets the column below use it both as its lookup and as the
// fallback of its check.
bool pickNewCode(std::int16_t session) {
    return pickInto(PYRol.NEWGROUP, PYNEG.GroupID, [session] { TPYNewGroup(session); });
}

class MarkedEmployees : public ListWindow {
public:
    MarkedEmployees(std::int16_t dimensionNumber, std::int16_t session)
        : ListWindow{"Prepare Rolling Sheet",
                     {.table = PYRol,
                      .columns = {{"Empoyee ID", PYRol.EmpID},
                                  {"Name", EMP.EmpName},
                                  {"Old Group", PYRol.OldGroup},
                                  Column{"New Group", PYRol.NEWGROUP}
                                      .editable([session] {
                                          // A typed code stands if it is among this session's
                                          // codes. Otherwise the picker opens, and its result
                                          // decides.
                                          return PYNEG.fetch(session, PYRol.NEWGROUP) || pickNewCode(session);
                                      })
                                      .lookup([session] { pickNewCode(session); })},
                      .joins = {{EMP, PYRol.EmpID}},
                      .filter = equals(PYRol.SessionID, session) && equals(PYRol.Process_, 1),
                      .insert = notOffered}} {
        // If the routine fails, the window stays open with the marked rows still listed, so the
        // clerk can change codes and try again.
        const Control process = button("&Process", [=, this] {
            if (attempt([&] { callRoutine("PY_RollingSheetEmpGroup", dimensionNumber, session); }))
                finish(Response::Completed);
        });
        setLayout(column({list.panel(), row({list.selectButton(), spring(), process, exitButton("&Cancel")})}));
    }
};

} // namespace

void TPYRollingSheetEmp(std::int16_t dimensionNumber, std::int16_t session) {
    runWindow<Sheet>("TPYRollingSheetEmp", dimensionNumber, session);
}

void TPYRollingSheetProcess(std::int16_t dimensionNumber, std::int16_t session) {
    // The error prefix is given along with the window's name here, since the attempt() behind
    // Process passes none.
    runWindow<MarkedEmployees>({"TPYRollingSheetProcess", "Error on TPYRollingSheetProcess - "}, dimensionNumber,
                               session);
}

// Offers only the codes stored under this session number, the same set against which a typed code
// is checked.
void TPYNewGroup(std::int16_t session) {
    runList(
        "TPYNewGroup", "Employee Group",
        {.table = PYNEG, .columns = {{"Employee Group", PYNEG.GroupID}}, .filter = equals(PYNEG.SessionID, session)});
}

} // namespace qarmo
