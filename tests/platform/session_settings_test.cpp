// The settings of the server that each session asks for, where the server refuses one of them.

#include "platform/database/session_settings.h"

#include "support/database_test.h"

#include <gtest/gtest.h>

namespace qarmo {
namespace {

using SessionSettings = DatabaseTest;

TEST_F(SessionSettings, PassOverOneThatTheServerRefusesOrDoesNotKnowAndSetTheOthers) {
    const struct {
        const char* what;
        SessionSetting refused;
    } cases[] = {
        // A platform that cannot watch a client's socket refuses a check of it every so often in the same way.
        {"a value that the server rejects", {"tcp_keepalives_idle", "-1"}},
        {"one that the server takes only as it starts", {"shared_buffers", "64MB"}},
        {"one that the server does not know", {"no_such_setting", "1"}},
    };
    int seconds = 0;
    for (const auto& [what, refused] : cases) {
        SCOPED_TRACE(what);
        const std::string before = std::to_string(seconds += 2) + "s";
        const std::string after = std::to_string(seconds += 2) + "s";
        Connection session{databaseInUse()};
        session.runScript(sessionSettingsStatement({{"lock_timeout", before}, refused, {"statement_timeout", after}}));
        EXPECT_EQ(session.send("show lock_timeout").rows.at(0).at(0).text(), before);
        EXPECT_EQ(session.send("show statement_timeout").rows.at(0).at(0).text(), after);
    }
}

} // namespace
} // namespace qarmo
