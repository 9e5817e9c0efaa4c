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
        given("drop schema dba cascade");
        write("schema/1.sql", "create table Pay (Amount numeric(19, 4))");
        write("routines/pay/total.sql", totalTimes("1"));
        write("seed/1.sql", "insert into Pay values (2.5)");
    }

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
    EXPECT_EQ(textOf("select Total()"), "10");
}

TEST_F(SchemaInstaller, NamesAFaultyFileAndLeavesNothing) {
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
    write("upgrade/" + std::to_string(schemaVersion) + ".sql", "alter table Pay add Note text");
    given(("update SchemaVersion set Version = " + std::to_string(schemaVersion - 1)).c_str());
    install();
    EXPECT_EQ(textOf("select Version, count(Note) from SchemaVersion, Pay group by 1"),
              std::to_string(schemaVersion) + "|0");

    given("update SchemaVersion set Version = Version - 2");
    EXPECT_THAT([&] { install(); }, ThrowsMessage<DatabaseError>(HasSubstr("an older version")));
}

} // namespace
} // namespace qarmo
