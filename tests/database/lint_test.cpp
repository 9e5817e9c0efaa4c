#include "support/database_test.h"

namespace qarmo {
namespace {

using Routines = DatabaseTest;

// The server looks into a routine's statement only when it first runs; this finds a misspelt name in a rare branch.
TEST_F(Routines, AreCleanUnderPlpgsqlCheck) {
    given("create extension plpgsql_check schema public");
    EXPECT_EQ(textOf(R"(
        select routine.proname, finding.lineno, finding.message
        from pg_proc routine
        join pg_language language on language.oid = routine.prolang
        left join pg_trigger fired on fired.tgfoid = routine.oid,
        plpgsql_check_function_tb(routine.oid, coalesce(fired.tgrelid, 0), extra_warnings => false,
                                  oldtable => fired.tgoldtable, newtable => fired.tgnewtable) finding
        where routine.pronamespace = 'dba'::regnamespace and language.lanname = 'plpgsql')"),
              "");
}

} // namespace
} // namespace qarmo
