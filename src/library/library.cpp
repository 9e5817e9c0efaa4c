#include "library/library.h"

#include "additions_deductions/additions_deductions.h"
#include "attendance/attendance.h"
#include "employees/employees.h"
#include "frame/procedure.h"
#include "income_tax/income_tax.h"
#include "leave_loans/leave_loans.h"
#include "organisation/organisation.h"
#include "payroll/payroll.h"
#include "pickers/pickers.h"
#include "platform/tenvi/tenvi.h"

#include <algorithm>
#include <atomic>

namespace qarmo {
namespace {

std::atomic<bool> initDone;
std::atomic<bool> killDone;

/// Those of the export table, where each procedure's entry declares its gate.
std::vector<Gate> declaredGates() {
    std::vector<Gate> declared;
    for (const Export& procedure : QARMO::exports())
        if (procedure.gate)
            declared.push_back(*procedure.gate);
    return declared;
}

/// Loading the library tells the suite which module is at work, the kit how its windows look, and the frame where
/// the gates are declared, before any procedure runs.
[[maybe_unused]] const bool loaded = [] {
    Glo.AppNameDesc = "dorlu";
    ds_SetDefaultFont({.family = "Ms Sans Serif", .points = 8, .weight = 400});
    Gate::declaredBy(declaredGates);
    return true;
}();

void Main() {
    runProcedure("Main", [] {
        Procedure window{"Caption"};
        window.setLayout(column({}));
        return window.run();
    });
}

/// Hosts may still call it; it has nothing to do.
void TPYCHOOSE_PYGLGROUP() {}

Exports allExports() {
    Exports all{QARMO_EXPORT(Main), QARMO_EXPORT(TPYCHOOSE_PYGLGROUP)};
    for (const Exports& subsystem :
         {organisationExports(), payrollExports(), employeesExports(), additionsDeductionsExports(),
          attendanceExports(), leaveLoansExports(), incomeTaxExports(), pickersExports()})
        all.insert(all.end(), subsystem.begin(), subsystem.end());
    return all;
}

} // namespace

void QARMO::init(ErrorClass* errors, IniClass* ini) {
    if (!initDone.exchange(true))
        TENVI::init(errors, ini);
}

void QARMO::kill() {
    if (!killDone.exchange(true))
        TENVI::kill();
}

const Exports& QARMO::exports() {
    static const Exports all = allExports();
    return all;
}

std::vector<std::string> QARMO::exportNames() {
    std::vector<std::string> names{"QARMO:INIT@F10ERRORCLASS8INICLASS", "QARMO:KILL@F"};
    for (const Export& procedure : exports()) {
        names.push_back(procedure.name);
        if (!procedure.alias.empty())
            names.push_back(procedure.alias);
    }
    return names;
}

const Export* QARMO::find(std::string_view name) {
    const auto found = std::ranges::find_if(exports(), [&](const Export& candidate) {
        return candidate.name == name || (!candidate.alias.empty() && candidate.alias == name) ||
               candidate.procedure == name;
    });
    return found == exports().end() ? nullptr : &*found;
}

} // namespace qarmo
