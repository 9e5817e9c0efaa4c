#include "host/menus.h"
#include "platform/database/connection.h"
#include "platform/database/private_server.h"
#include "platform/database/resources.h"
#include "platform/database/temporary_folder.h"
#include "platform/values/text.h"
#include "support/modes.h"

#include <QProcess>
#include <fstream>
#include <gmock/gmock.h>
#include <set>

namespace qarmo::host {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Its exit status, then all that it printed.
std::string runProgram(const QStringList& arguments) {
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start("env", QStringList{"-i", resource("qarmo").c_str()} + arguments);
    program.waitForFinished();
    return std::to_string(program.exitCode()) + " " + program.readAll().toStdString();
}

TEST(Program, AnswersItsCommandLineWithoutADisplay) {
    EXPECT_THAT(runProgram({"--exports"}), testing::AllOf(testing::StartsWith("0 "), HasSubstr("\nTPYGRADE@F\n")));
    EXPECT_THAT(runProgram({"--database", "host=/nowhere"}), HasSubstr("1 qarmo: The database cannot be reached"));
    EXPECT_THAT(runProgram({"--database", "postgres://budi:secret@office/pay"}), HasSubstr("~/.pgpass."));
    EXPECT_THAT(runProgram({"--sample", "--database", "host=office"}), HasSubstr("a database of its own"));
    EXPECT_THAT(runProgram({"--data"}), HasSubstr("1 qarmo: --data needs a value."));
}

TEST(Program, TellsAtStartWhyTheServerRefusedItsConnection) {
    TemporaryFolder home;
    home.allowPassage();
    std::optional<PrivateServer> server{std::in_place, home.path() / "qarmo", PrivateServer::Durability::Throwaway};
    Connection{server->conninfo()}.runScript("create role payroll login; create role busy login connection limit 0");
    std::ofstream{home.path() / "qarmo/cluster/pg_hba.conf", std::ios::trunc}
        << "local all qarmo trust\nlocal all nobody trust\nlocal all busy trust\n";
    Connection{server->conninfo()}.runScript("select pg_reload_conf()");
    const auto start = [&, usual = server->conninfo()](const std::string& conninfo) {
        return runProgram({"--database", (usual + " " + conninfo).c_str(), "--data", home.path().c_str()});
    };

    const std::string refused = "1 qarmo: The database server refused the connection: ";
    const std::map<std::string, std::string> reasons{
        {"dbname=payrol", R"(FATAL:  database "payrol" does not exist)"},
        {"user=nobody", R"(FATAL:  role "nobody" does not exist)"},
        {"user=payroll", R"(FATAL:  no pg_hba.conf entry for host "[local]", user "payroll", database "qarmo")"},
    };
    for (const auto& [conninfo, reason] : reasons)
        EXPECT_THAT(start(conninfo), AllOf(StartsWith(refused), HasSubstr(reason)));
    // A server that has no room for another connection is no refusal, though it cannot be used now.
    EXPECT_THAT(start("user=busy"),
                AllOf(StartsWith("1 qarmo: The database server has no room for another connection yet: "),
                      HasSubstr(R"(FATAL:  too many connections for role "busy")")));
    server.reset();
    EXPECT_THAT(start(""), StartsWith("1 qarmo: The database cannot be reached: "));
}

TEST(Program, ClosesItsDataFolderToOthersAlsoWithASharedServer) {
    const TemporaryFolder parent;
    const std::filesystem::path data = parent.path() / "data";
    std::filesystem::create_directory(data);
    std::filesystem::permissions(data, std::filesystem::perms::all);
    runProgram({"--database", "host=/nowhere", "--data", data.c_str()});
    EXPECT_EQ(modeOf(data), "700");
}

TEST(Program, GivesEachItemOfAMenuItsOwnLetter) {
    for (const Menu& menu : menus()) {
        std::set<char> taken;
        for (const MenuItem& item : menu.items) {
            const std::string caption = upper(replaced(item.caption, "&&", ""));
            EXPECT_TRUE(caption.empty() || taken.insert(caption.at(caption.find('&') + 1)).second) << item.caption;
        }
    }
}

} // namespace
} // namespace qarmo::host
