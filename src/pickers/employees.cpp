/*
 * Offers employees and employee group codes for picking. Both employee pickers go through
 * pickEmployee(), and the five group pickers through pickGroupCode(), which gets the code table
 * and the setup field with that group's name.
 */
#include "frame/list_window.h"
#include "frame/row_security.h"
#include "pickers/pickers.h"
#include "tables/employees/codes.h"
#include "tables/organisation/PY_EmpGroup1.h"
#include "tables/organisation/PY_EmpGroup2.h"
#include "tables/organisation/PY_EmpGroup3.h"
#include "tables/organisation/PY_EmpGroup4.h"
#include "tables/organisation/PY_EmpGroup5.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/suite/GLCOSTCENTERNAMES.h"

namespace qarmo {
namespace {

// The caller's filter can only narrow the list: visibility and active status are required in
// addition to it.
void pickEmployee(const char* name, const Sql& filter) {
    runList(name, "Select Employee",
            {.table = EMP,
             .columns = {Column{"Employee ID", EMP.EmpID}.sortedAs("EmpID"),
                         {"Name", EMP.EmpName},
                         Column{"Job Title", EMP.JobTitle}.sortedAs("JobTitle")},
             .filter = visibleEmployees() && equals(EMP.TerminationStatus, TerminationStatus::Active) && filter});
}

void pickGroupCode(const char* name, EmpGroupTable& codes, const Field& dimensionName) {
    runProcedure(name, [&] {
        // The window title is the group's name as kept in the setup, looked up each time the
        // picker runs, and the join brings in the description of the cost center that CCNo points
        // to.
        return ListWindow{lookUp(dimensionName, {}).text(),
                          {.table = codes,
                           .columns = {{"ID", codes.Code},
                                       {"Description", codes.Description},
                                       {"Cost Center No. Description", GLC5.Description}},
                           .joins = {{GLC5, codes.CCNo}}}}
            .run();
    });
}

} // namespace

void PYSelectEmployee() {
    pickEmployee("PYSelectEmployee", {});
}

void PYSelectEmpPerType(std::int16_t frequency) {
    pickEmployee("PYSelectEmpPerType", equals(EMP.Pmt_PeriodType, frequency));
}

// Code table and name field must carry the same number, or the window shows one group's codes
// under another's title.
void SelectPYEmpGroup1() {
    pickGroupCode("SelectPYEmpGroup1", EG1, SET.GROUP1NAME);
}

void SelectPYEmpGroup2() {
    pickGroupCode("SelectPYEmpGroup2", EG2, SET.GROUP2NAME);
}

void SelectPYEmpGroup3() {
    pickGroupCode("SelectPYEmpGroup3", EG3, SET.GROUP3NAME);
}

void SelectPYEmpGroup4() {
    pickGroupCode("SelectPYEmpGroup4", EG4, SET.GROUP4NAME);
}

void SelectPYEmpGroup5() {
    pickGroupCode("SelectPYEmpGroup5", EG5, SET.GROUP5NAME);
}

} // namespace qarmo
