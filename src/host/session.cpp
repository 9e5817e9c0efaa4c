#include "host/session.h"

#include "common/current_period.h"
#include "platform/database/database.h"
#include "platform/database/turns.h"
#include "platform/framework/ini.h"
#include "platform/framework/window_manager.h"
#include "platform/tenvi/chosen_periods.h"
#include "platform/tenvi/session.h"

#include <mutex>
#include <utility>

namespace qarmo::host {
namespace {

/// From rows of a code and its description.
Choices choicesOf(const Sql& query) {
    Choices choices;
    for (const Row& row : selectRows(query))
        choices.push_back({row[0].text() + " - " + row[1].text(), row[0]});
    return choices;
}

bool chooseWorkplace() {
    const Choices entities = choicesOf("select EntityID, Description from KVEntity order by 1");
    const Choices sites = choicesOf("select SiteID, Description from KVSite order by 1");
    TextField entity;
    TextField site;
    entity.set(entities.empty() ? Value{} : entities.front().value);
    site.set(sites.empty() ? Value{} : sites.front().value);

    if (entities.size() > 1 || sites.size() > 1) {
        WindowManager window{"ChooseWorkplace", "Entity and Site", Request::None};
        const Control ok = button("OK", [&] { window.finish(Response::Completed); });
        window.setLayout(column({
            drop("&Entity:", entity, entities),
            drop("&Site:", site, sites),
            row({spring(), ok, window.exitButton("Cancel")}),
        }));
        window.setDefaultButton(ok);
        if (window.run() != Response::Completed)
            return false;
    }
    Glo.CurrentEntityID = entity.get();
    Glo.CurrentSiteID = site.get();
    return true;
}

/// The ranges reach past the last code, so that they also cover one that is added during the session.
void coverAllEntitiesAndSites() {
    const std::string lastAsciiCode(10, '~');
    Glo.Entity1 = "";
    Glo.SiteID1 = "";
    Glo.Entity2 = selectValue<std::string>({"select greatest(max(EntityID), ?) from KVEntity", lastAsciiCode});
    Glo.SiteID2 = selectValue<std::string>({"select greatest(max(SiteID), ?) from KVSite", lastAsciiCode});
}

std::mutex sectionMutex;
std::string sessionSection; ///< for the database and login of the session, set when it begins
/// The periods as this copy last read them from the section or wrote them there. Another copy of the program may have
/// written its own since, which stand until this copy's user changes or confirms his.
std::pair<int, int> periodsKept;

/// Each database keeps its choices apart, as its periods are its own.
std::string iniSection() {
    const std::lock_guard lock{sectionMutex};
    return sessionSection;
}

void chooseIniSection() {
    const std::lock_guard lock{sectionMutex};
    // A copy of the database, or one restored elsewhere, is another with periods of its own.
    sessionSection = "Session " + Glo.CurrentLogin.get() + " in database " + connection().identity();
}

/// Where a login's choices were kept before each database had its own: one who upgrades keeps his periods.
std::string sectionOfLoginAlone() {
    return "Session " + Glo.CurrentLogin.get();
}

int remembered(const std::string& key) {
    std::string value = currentIni().fetch(iniSection(), key);
    if (value.empty())
        value = currentIni().fetch(sectionOfLoginAlone(), key);
    return Value{value}.as<int>();
}

void restorePeriods() {
    int period = selectValue<int>({"select PeriodID from KVPeriod where PeriodID = ?", remembered("Period")});
    if (period == 0)
        period = selectValue<int>(
            {"select min(PeriodID) from KVPeriod where ? between StartDate and EndDate", Date::today()});
    Glo.CurrentPeriod = period;
    // Only one paid within the accounting period, as the windows that change them let them be chosen: a file written
    // by an earlier build may pair one period with another's payment period.
    Glo.CurrentPmt = selectValue<std::int16_t>({"select PmtID from PY_PmtPeriod PMP where PmtID = ? and ?",
                                                remembered("PaymentPeriod"), paidInAccountingPeriod(period)});
    {
        const std::lock_guard lock{sectionMutex};
        periodsKept = {Glo.CurrentPeriod, Glo.CurrentPmt};
    }
    // A period opens with the rates that closed the one before.
    Glo.ClosingRateID = selectValue<int>({"select ClosingRateID from KVPeriod where PeriodID = ?", period - 1});
}

/// A period's name as last read, which stands while the server cannot be reached.
struct ReadName {
    int number = 0;
    std::string text;
};

std::string periodText(int number, const Sql& description, ReadName& last) {
    if (number == 0)
        return "none";
    try {
        last = {number, selectValue<std::string>(description) + " (" + std::to_string(number) + ")"};
        return last.text;
    } catch (const ServerUnreachable&) {
        return last.number == number ? last.text : std::to_string(number);
    } catch (const DatabaseError&) {
        return std::to_string(number); // the windows tell the user what is wrong
    }
}

/// Both periods together, so that the section never holds the accounting period of one choice with the payment
/// period of another. Written under the lock, so that what is written last is also what this copy read last.
void keepPeriods(bool confirmed) {
    const std::lock_guard lock{sectionMutex};
    const std::pair<int, int> periods{Glo.CurrentPeriod.get(), Glo.CurrentPmt.get()};
    if (std::exchange(periodsKept, periods) == periods && !confirmed)
        return;
    currentIni().update(sessionSection,
                        {{"Period", std::to_string(periods.first)}, {"PaymentPeriod", std::to_string(periods.second)}});
}

/// A choice confirmed is written even where this copy holds it already, as another copy may have written others.
void keepConfirmedPeriods() {
    keepPeriods(true);
}

} // namespace

bool beginSession() {
    if (!chooseWorkplace())
        return false;
    coverAllEntitiesAndSites();
    nameConnectionsFor(Glo.CurrentLogin.get());
    chooseIniSection();
    restorePeriods();
    keepChosenPeriodsBy(keepConfirmedPeriods);
    return true;
}

void rememberPeriods() {
    keepPeriods(false);
}

std::string accountingPeriodText() {
    static ReadName last;
    const int period = Glo.CurrentPeriod.get();
    return periodText(period, {"select Description from KVPeriod where PeriodID = ?", period}, last);
}

std::string paymentPeriodText() {
    static ReadName last;
    const int period = Glo.CurrentPmt.get();
    return periodText(period, {"select Description from PY_PmtPeriod where PmtID = ?", period}, last);
}

} // namespace qarmo::host
