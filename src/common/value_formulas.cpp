/*
 * Loads three lists of formulas through database routines at construction and answers later
 * questions from memory.
 */
#include "common/value_formulas.h"

#include "platform/database/database.h"

#include <algorithm>

namespace qarmo {
namespace {

std::vector<ValueFormula> familyOf(std::string_view routine) {
    std::vector<ValueFormula> family;
    // The routine returns one array, which unnest turns into a row per formula. An empty array
    // gives an empty family, for which has() answers false.
    for (const Row& row : selectRows({"select unnest(?)", routineCall(routine, {})}))
        family.push_back(row.at(0).as<ValueFormula>());
    return family;
}

} // namespace

FormulaFamilies::FormulaFamilies()
    : weighted_{familyOf("PY_WeightedFormulas")}, fromAttendance_{familyOf("PY_AttendanceFormulas")},
      loanDeductible_{familyOf("PY_LoanDeductibleFormulas")} {}

bool FormulaFamilies::has(const std::vector<ValueFormula>& family, const IntegerField& formula) {
    return std::ranges::count(family, formula.as<ValueFormula>()) > 0;
}

} // namespace qarmo
