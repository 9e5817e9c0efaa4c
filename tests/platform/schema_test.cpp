/*
 * Runs installSchema on small sets of SQL files in a temporary folder, and then on the program's
 * own files, to check what it creates, upgrades, replaces or refuses. The files lie in folders for
 * the schema, the routines, the seed and the upgrades. What a later installation does depends on
 * the version and the routine checksum in SchemaVersion, so tests change that row between two
 * installations to bring about the case they need.
 */
#include "platform/database/schema.h"

#include "platform/database/temporary_folder.h"
#include "support/database_test.h"

#include <fstream>
#include <gmock/gmock.h>

namespace qarmo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SchemaInstaller : public DatabaseTest {
protected:
    SchemaInstaller() {
        // The database comes with a dba schema already. It has to go, or the small files below
        // would not be installed from the start.
        given("drop schema dba cascade");
        write("schema/1.sql", "create table Pay (Amount numeric(19, 4))");
        write("routines/pay/total.sql", totalTimes("1"));
        write("seed/1.sql", "insert into Pay values (2.5)");
    }

    // The factor is part of the function's text, so the total tells which version of the routine
    // is installed.
    static std::string totalTimes(const std::string& factor) {
        return "create or replace function Total() returns numeric language sql as 'select sum(Amount) * " + factor +
               " from Pay'";
    }

    void write(const std::string& name, const std::string& text) const {
        create_directories((folder.path() / name).parent_path());
        std::ofstream{folder.path() / name} << text;
    }

    void install() const { installSchema(connection(), folder.path()); }

    TemporaryFolder folder;
};

TEST_F(SchemaInstaller, SeedsOnceAndFollowsChangedRoutines) {
    install();
    EXPECT_EQ(textOf("select Total()"), "2.5");

    write("routines/pay/total.sql", totalTimes("4"));
    install();
    // 2.5 * 4 = 10 shows both halves of the rule: the new routine is in place, and the seed did
    // not run again, which would have given 5 * 4 = 20.
    EXPECT_EQ(textOf("select Total()"), "10");
}

TEST_F(SchemaInstaller, NamesAFaultyFileAndLeavesNothing) {
    // The seed runs after the tables are made, so dba already has content when this statement
    // fails. That it is gone afterwards shows that the installation is undone as a whole.
    write("seed/2.sql", "insert into Missing values (1)");
    EXPECT_THAT([&] { install(); }, ThrowsMessage<DatabaseError>(HasSubstr("database/seed/2.sql: ")));
    EXPECT_EQ(textOf("select count(*) from pg_namespace where nspname = 'dba'"), "0");
}

TEST_F(SchemaInstaller, RefusesANewerDatabase) {
    install();
    given("update SchemaVersion set Version = Version + 1");
    EXPECT_THAT([&] { install(); }, ThrowsMessage<DatabaseError>(HasSubstr("a newer version")));
}

TEST_F(SchemaInstaller, UpgradesAnOlderDatabaseThatItHasTheStepsFor) {
    install();
    // A step is named after the version it leads to: this one takes a database from schemaVersion
    // - 1 to schemaVersion.
    write("upgrade/" + std::to_string(schemaVersion) + ".sql", "alter table Pay add Note text");
    given(("update SchemaVersion set Version = " + std::to_string(schemaVersion - 1)).c_str());
    install();
    // count(Note) fails if the step did not add the column, and gives 0 for the seeded row, whose
    // Note is null.
    EXPECT_EQ(textOf("select Version, count(Note) from SchemaVersion, Pay group by 1"),
              std::to_string(schemaVersion) + "|0");

    // Two versions back, the database would first need the step to schemaVersion - 1, which the
    // folder does not have.
    given("update SchemaVersion set Version = Version - 2");
    EXPECT_THAT([&] { install(); }, ThrowsMessage<DatabaseError>(HasSubstr("an older version")));
}

// PostgreSQL tells functions apart by their argument types too, so "create or replace" with
// another type adds a second function. Scaled(2) would then still pick the integer one and give
// 2.5 * 2 = 5 instead of 2.5 * 2 / 100 = 0.05.
TEST_F(SchemaInstaller, ReplacesTheRoutinesWholeSoThatNoStaleOverloadIsCalled) {
    write("routines/pay/scaled.sql", "create or replace function Scaled(factor integer) returns numeric "
                                     "language sql as 'select sum(Amount) * factor from Pay'");
    install();
    EXPECT_EQ(textOf("select Scaled(2)"), "5");

    // The factor became a percentage, and a decimal.
    write("routines/pay/scaled.sql", "create or replace function Scaled(percent numeric) returns numeric "
                                     "language sql as 'select sum(Amount) * percent / 100 from Pay'");
    install();
    EXPECT_EQ(textOf("select Scaled(2)"), "0.05");
    EXPECT_EQ(textOf("select count(*) from pg_proc where proname = 'scaled'"), "1");
}

/// What a reinstallation of the routines could lose: every routine, trigger, view, constraint, default and index of
/// dba.
constexpr const char* catalogOfDba = R"(
    create temporary view CatalogOfDba (entry) as
    select 'routine ' || oid::regprocedure from pg_proc where pronamespace = 'dba'::regnamespace
    union all
    select 'trigger ' || tgrelid::regclass || '.' || tgname from pg_trigger
    where not tgisinternal and tgrelid::regclass::text not like 'pg\_%'
    union all
    select 'view ' || oid::regclass || ' ' || pg_get_viewdef(oid) from pg_class
    where relnamespace = 'dba'::regnamespace and relkind in ('v', 'm')
    union all
    select 'constraint ' || conrelid::regclass || '.' || conname || ' ' || pg_get_constraintdef(oid) from pg_constraint
    where connamespace = 'dba'::regnamespace
    union all
    select 'default ' || adrelid::regclass || '.' || adnum || ' ' || pg_get_expr(adbin, adrelid) from pg_attrdef
    union all
    select 'index ' || indexrelid::regclass from pg_index join pg_class on pg_class.oid = indrelid
    where relnamespace = 'dba'::regnamespace)";

using InstalledSchema = DatabaseTest;

TEST_F(InstalledSchema, LosesNothingButAStaleRoutineWhenTheRoutinesAreReplaced) {
    given(catalogOfDba);
    // The entries are copied before the extra procedure is made, so it would count as left over if
    // it survived. The changed checksum makes the next installation replace the routines.
    given("create temporary table Installed as select * from CatalogOfDba;"
          "create procedure PY_EnrolSupervisor(supervisor integer) language sql as '';"
          "update SchemaVersion set RoutineChecksum = ''");
    installSchema(connection());
    // Installed is a table and stays as it was, while CatalogOfDba is a view and is read afresh.
    // Comparing them in both directions finds what went missing and what should have gone.
    EXPECT_EQ(textOf("select 'lost ' || entry from (select * from Installed except select * from CatalogOfDba) lost "
                     "union all "
                     "select 'left ' || entry from (select * from CatalogOfDba except select * from Installed) stale"),
              "");
    // The catalog holds routines and triggers by name only, so this also checks that one of the
    // rules still acts.
    EXPECT_THAT([] { given("insert into SEC_User (LoginID, Level) values ('sari', 3); delete from SEC_User"); },
                ThrowsMessage<DatabaseError>(HasSubstr("only supervisor")));
}

} // namespace
} // namespace qarmo
