#pragma once

#include "support/company.h"
#include "tables/routine_codes.h"

#include <gmock/gmock.h>

namespace qarmo {

class RoutineTest : public DatabaseTest {
protected:
    RoutineTest() { givenCompany(); }

    static void recalculate(const std::string& employee, int period) {
        callRoutine("PY_CreatePayrollEmp", period, employee, 0, Mode::Recalculate);
    }

    /// Range creation or recalculation for everybody and the whole year.
    static void runYear(Mode mode = Mode::Create) {
        callRoutine("py_createpayrollAll", "A", "Z", "2026-01-01", "2026-12-31", 0, mode, wholeCompany());
    }

    /// Weekly periods 21 to 23, from Monday 5 January, each paid on its Sunday.
    static void givenThreeWeeks() {
        given(R"(insert into PY_PmtPeriod (PmtID, PmtDate, Weekly_, WDate1, WDate2)
                 select 21 + n, date '2026-01-11' + 7 * n, 1, date '2026-01-05' + 7 * n, date '2026-01-11' + 7 * n
                 from generate_series(0, 2) n)");
    }

    /// The error that the statements end in; empty when they succeed.
    static std::string refusalOf(const char* script) {
        try {
            given(script);
            return {};
        } catch (const DatabaseError& error) {
            return error.what();
        }
    }
};

using testing::HasSubstr;

} // namespace qarmo
