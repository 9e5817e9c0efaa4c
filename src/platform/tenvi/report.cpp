/*
 * Turns a report file and a set of parameters into printable sheets and previews them. printReport
 * drives it all: it builds a ReportClass, which loads the file and takes the session's values,
 * then adds the caller's values and the user, and hands it to KV_CRPreview. There render runs the
 * queries, fills the template and cuts the result into sheets before the window opens, so a
 * refusal or failure shows a message and no preview. Parameters are stored and looked up under
 * lower-case names throughout.
 */
#include "platform/tenvi/report.h"

#include "platform/database/database.h"
#include "platform/framework/window_manager.h"
#include "platform/tenvi/config.h"
#include "platform/tenvi/report_template.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"

#include <atomic>
#include <regex>

namespace qarmo {
namespace {

// Constant initialisation puts the null in place before any dynamic initialiser runs, so a name
// function registered during start-up is not overwritten.
constinit std::atomic<std::string (*)()> fullNameOfUser{nullptr};

using Parameters = std::map<std::string, Value>;

/// Each :Name becomes a bound value, null when the parameter is not set.
Sql bindParameters(const std::string& text, const Parameters& parameters) {
    // Quoted texts, comments and casts are matched only to be passed over.
    static const std::regex token{R"('[^']*'|(--[^\n]*)|::|:([A-Za-z_]\w*))"};
    constexpr int comment = 1;
    constexpr int name = 2;
    std::vector<Sql> pieces;
    auto rest = text.begin();
    for (std::sregex_iterator match{text.begin(), text.end(), token}; match != std::sregex_iterator{}; ++match) {
        // A quoted text or a cast stays in the running stretch of SQL. A line comment is cut out
        // of what is sent, and a parameter is replaced by its value: "a = :ID -- note" becomes "a
        // = ", the value and a blank.
        if (!(*match)[comment].matched && !(*match)[name].matched)
            continue;
        pieces.push_back(Sql::shipped({rest, (*match)[0].first}));
        rest = (*match)[0].second;
        if ((*match)[name].matched) {
            const auto given = parameters.find(lower(match->str(name)));
            pieces.push_back(Sql::piece(given == parameters.end() ? Value{} : given->second));
        }
    }
    pieces.push_back(Sql::shipped({rest, text.end()}));
    return Sql::joined(pieces, "");
}

std::vector<Result> runQueries(const ReportFile& file, const Parameters& parameters) {
    // Two entries give "with a as (...), b as (...)", which is put before the refusal and each
    // query alike.
    std::string withs;
    for (const ReportFile::Query& with : file.withs)
        withs += (withs.empty() ? "with " : ", ") + with.name + " as (" + with.sql + ")\n";

    const Transaction snapshot;
    // Has to be the first statement of the transaction, since the isolation level cannot change
    // after a query has run. From then on, the refusal and all queries see the same state of the
    // data.
    execute({"set transaction isolation level repeatable read, read only"});
    if (!file.refusal.empty()) {
        const Result refused = connection().send(bindParameters(withs + file.refusal, parameters));
        if (!refused.rows.empty())
            throw ReportRefused{refused.rows.front().at(0).text()};
    }
    std::vector<Result> results;
    for (const ReportFile::Query& query : file.queries)
        results.push_back(connection().send(bindParameters(withs + query.sql, parameters)));
    // In the order of file.queries, one result for each.
    return results;
}

std::vector<std::string> sheetsOf(const std::string& html) {
    constexpr std::string_view pageBreak = "<pagebreak>";
    std::vector<std::string> sheets;
    // "A<pagebreak> <pagebreak>B" gives the two sheets A and B, because a stretch of mere white
    // space is dropped. After the last break find yields npos, which min turns into the end of the
    // text. The result holds at least one sheet.
    for (std::size_t start = 0; start < html.size();) {
        const std::size_t end = std::min(html.find(pageBreak, start), html.size());
        if (html.find_first_not_of(" \t\r\n", start) < end)
            sheets.push_back(html.substr(start, end - start));
        start = end + pageBreak.size();
    }
    if (sheets.empty())
        sheets.emplace_back("<p>There is nothing to print.</p>");
    return sheets;
}

int currentYear() {
    const int year = selectValue<int>({"select YearID from KVPeriod where PeriodID = ?", Glo.CurrentPeriod});
    // A year of 0 counts as no year for the current period, and today's is used.
    return year != 0 ? year : Date::today().year();
}

/// Null unless the company wants the user named on its prints.
Value userToShow() {
    const std::string unset = "unset";
    // The marker tells a missing RPT_ShowUserName from a stored one. Missing means no user at all;
    // a stored 1 means the full name, if a function for it was handed in, and another stored value
    // means the login.
    if (getConfigNumber("RPT_ShowUser") != 1 || getConfig("RPT_ShowUserName", unset) == unset)
        return {};
    const auto fullName = fullNameOfUser.load();
    return getConfigNumber("RPT_ShowUserName") == 1 && fullName ? fullName() : Glo.CurrentLogin.get();
}

} // namespace

void nameUsersBy(std::string (*fullName)()) {
    fullNameOfUser = fullName;
}

ReportClass::ReportClass(const std::string& name, const std::filesystem::path& folder)
    : file_{ReportFile::load(folder, name)} {
    // User_ is entered as null so that render, which reads it with at(), finds it even if nobody
    // sets it. The other values are defaults that a later setParameter replaces.
    const ReportParameters session{{"CurrentLogin", trimmedRight(Glo.CurrentLogin.get())},
                                   {"CurrentPmt", Glo.CurrentPmt},
                                   {"CurrentYear", currentYear()},
                                   {"CurrentEntityID", Glo.CurrentEntityID},
                                   {"CurrentSiteID", Glo.CurrentSiteID},
                                   {"Entity1", Glo.Entity1},
                                   {"Entity2", Glo.Entity2},
                                   {"SiteID1", Glo.SiteID1},
                                   {"SiteID2", Glo.SiteID2},
                                   {"Today", Date::today()},
                                   {"User_", {}}};
    for (const auto& [parameter, value] : session)
        setParameter(parameter, value);
}

void ReportClass::setParameter(std::string_view name, const Value& value) {
    parameters_[lower(name)] = value;
}

Document ReportClass::render() const {
    // A null or blank user leaves the footer at "Printed" and the date.
    const std::string user = trimmedRight(parameters_.at("user_").text());
    return {.sheets = sheetsOf(fillTemplate(file_, parameters_, runQueries(file_, parameters_))),
            .style = file_.style,
            .footer = "Printed " + Date::today().text() + (user.empty() ? "" : " by " + user),
            .landscape = file_.landscape};
}

void KV_CRPreview(const ReportClass& report, const std::string& title) {
    Document document = report.render();
    document.title = title;
    WindowManager window{"KV_CRPreview", title, Request::None};
    window.setLayout(column({preview(std::move(document)), row({spring(), window.exitButton().icon(Icon::Exit)})}));
    window.run();
}

void printReport(const std::string& name, const std::string& title, const ReportParameters& parameters) {
    try {
        ReportClass report{name};
        for (const auto& [parameter, value] : parameters)
            report.setParameter(parameter, value);
        // Set after the caller's parameters, so it wins over a User_ among them.
        report.setParameter("User_", userToShow());
        KV_CRPreview(report, title);
    } catch (const ReportRefused& refusal) {
        message(refusal.what(), "Warning", Icon::Stop);
    } catch (const std::exception& error) {
        plainMessage("The report " + name + " cannot be printed.\n" + error.what(), "Error", Icon::Stop);
    }
}

} // namespace qarmo
