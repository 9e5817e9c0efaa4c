/*
 * Fills the test's fresh database with a supervisor and sets the session globals in Glo, which a
 * sign-in would otherwise leave. signInAs() changes the current user, and grant() then gives
 * rights to whoever that is, so it comes second.
 */
#include "support/window_test.h"

#include "frame/gates.h"

namespace qarmo {

WindowTest::WindowTest() {
    given("insert into SEC_User (LoginID, FullName, Level) values ('boss', 'Bu Sari', 3);"
          "call PY_EnrolSupervisor('boss')");
    Glo.CurrentLogin = "boss";
    Glo.CurrentEntityID = selectValue<std::string>({"select min(EntityID) from KVEntity"});
    Glo.CurrentSiteID = selectValue<std::string>({"select min(SiteID) from KVSITE"});
    Glo.Entity1 = "";
    Glo.SiteID1 = "";
    // "~" comes after all letters and digits in ASCII, so it serves as the upper end of a range
    // that starts at "".
    Glo.Entity2 = "~";
    Glo.SiteID2 = "~";
    Glo.CurrentPeriod =
        selectValue<int>({"select PeriodID from KVPeriod where current_date between StartDate and EndDate"});
    Glo.CurrentPmt = 0;
}

void WindowTest::signInAs(const std::string& login) {
    // A user who exists stays unchanged; a new "budi" gets the full name "Budi".
    execute({"insert into SEC_User (LoginID, FullName) values (?, initcap(?)) on conflict do nothing", login, login});
    Glo.CurrentLogin = login;
}

void WindowTest::grant(std::string_view procedure, const std::vector<std::string_view>& rights) {
    const Gate* gate = Gate::of(procedure);
    // A failed ASSERT leaves only this method; the test itself runs on without the rights.
    ASSERT_TRUE(gate) << procedure << " has no gate";
    ds_SetAccess(gate->key(), gate->rightsList());
    grantRight(Glo.CurrentLogin.get(), gate->key(), gate->slot("Access"));
    for (const std::string_view right : rights)
        grantRight(Glo.CurrentLogin.get(), gate->key(), gate->slot(right));
}

} // namespace qarmo
