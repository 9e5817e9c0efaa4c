// A shared server that asks for the password of the role that QARMO signs in as.

#include "platform/database/connection.h"
#include "platform/database/private_server.h"

#include <fstream>
#include <gmock/gmock.h>

namespace qarmo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class ServerPassword : public testing::Test {
protected:
    ServerPassword() {
        home.allowPassage();
        server.emplace(home.path() / "qarmo", PrivateServer::Durability::Throwaway);
        // The role is made before the access rules change, over a connection that needs no
        // password.
        Connection{server->conninfo()}.runScript(R"(
            create role payroll login password 'kata sandi 1';
            grant connect on database qarmo to payroll)");
        // The server uses the first line that matches, so the one for payroll must stand above the
        // one for all. The other roles stay on trust, which the next connection relies on.
        std::ofstream{home.path() / "qarmo/cluster/pg_hba.conf", std::ios::trunc}
            << "local all payroll scram-sha-256\nlocal all all trust\n";
        // A running server reads its access rules again only when told to.
        Connection{server->conninfo()}.runScript("select pg_reload_conf()");
    }

    /// What keeps the role from connecting; empty when it connects.
    [[nodiscard]] std::string failure() const {
        try {
            // PostgreSQL accepts a select without columns, so this tests little more than signing
            // in.
            Connection{server->conninfo() + " user=payroll passfile=" + passwords.string()}.send("select");
            return "";
        } catch (const DatabaseError& error) {
            return error.what();
        }
    }

    // Declared first, because passwords is built from it and because the server must be destroyed
    // before the folder that it runs in.
    TemporaryFolder home;
    std::optional<PrivateServer> server;
    fs::path passwords = home.path() / "pgpass";
};

TEST_F(ServerPassword, IsToldWhereItGoesAndThatOthersMayNotReadItsFile) {
    const std::string chmod = "chmod 600 " + passwords.string();
    const std::string missing = failure();
    EXPECT_THAT(missing, AllOf(HasSubstr("fe_sendauth: no password supplied"),
                               HasSubstr("The password of payroll goes in " + passwords.string()), HasSubstr(chmod)));

    // The line as the message gives it, with the password in its place.
    const auto start = missing.find("\n    ") + 5;
    // The line starts after a newline and four spaces, hence the 5 above, and ends where PASSWORD
    // stands.
    const std::string line = missing.substr(start, missing.find("PASSWORD") - start);
    EXPECT_EQ(line, server->socketFolder().string() + ":5432:*:payroll:");
    // Writes the line just as the message gave it, so the sign-in at the end also proves that the
    // advice works.
    std::ofstream{passwords} << line << "kata sandi 1\n";
    // Mode 644: libpq passes over a password file that the group or others can open.
    fs::permissions(passwords,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THAT(failure(), AllOf(HasSubstr("is readable by others, so it is not used"), HasSubstr(chmod)));

    fs::permissions(passwords, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(failure(), "");
}

TEST_F(ServerPassword, ThatIsMissingOrWrongIsNoServerThatCannotBeReached) {
    // The password travels in the connection string here, not in a file. A server that turns a
    // sign-in down has been reached, so this must count as refused although no statement ever ran.
    const auto answer = [&](const std::string& password) -> std::string {
        try {
            Connection{server->conninfo() + " user=payroll" + password}.send("select");
            return "connected";
        } catch (const ServerUnreachable&) {
            return "unreachable";
        } catch (const DatabaseError&) {
            return "refused";
        }
    };
    EXPECT_EQ(answer(""), "refused");
    EXPECT_EQ(answer(" password=wrong"), "refused");
    // A value with spaces needs single quotes in a connection string.
    EXPECT_EQ(answer(" password='kata sandi 1'"), "connected");
}

} // namespace
} // namespace qarmo
