// Draws a procedure's window inside the real frame. See tools/screenshot.

#include "host/frame.h"
#include "host/session.h"
#include "keyboard.h"
#include "library/library.h"
#include "platform/access/kit.h"
#include "platform/database/database.h"
#include "platform/database/resources.h"
#include "platform/qt/look.h"
#include "platform/qt/offscreen.h"
#include "platform/tenvi/session.h"

#include <iostream>

namespace {

using namespace qarmo;
using namespace qarmo::host;

// What the command line asks for: rows holds SQL to run before the session starts, and keys is in
// the language of qt::pressKeys.
struct Shot {
    Launch launch;
    std::string file;
    std::string rows;
    std::string keys;
};

// The procedure and the file come first, then pairs, so the number of words is even. Repeated
// --sql, --arg and --keys add up in their order, while the last --request wins.
Shot shotFrom(const std::vector<std::string>& words) {
    if (words.size() < 2 || words.size() % 2 != 0)
        throw std::runtime_error{"a procedure and a file are needed, and each option needs a value"};
    Shot shot{launchOf(words[0]), words[1]};
    Arguments arguments;
    for (std::size_t index = 2; index < words.size(); index += 2) {
        const std::string& option = words[index];
        const std::string& value = words[index + 1];
        // The line break keeps a comment at the end of a file from swallowing the semicolon, which
        // separates that file from the next.
        if (option == "--sql")
            shot.rows += readFile(value) + "\n;";
        else if (option == "--request")
            shot.launch.request = Value{value}.as<Request>();
        else if (option == "--arg")
            arguments.emplace_back(value);
        else if (option == "--keys")
            shot.keys += value + ' ';
        else
            throw std::runtime_error{"there is no option " + option};
    }
    // Without any --arg, the launch keeps the prepare step it got from launchOf.
    if (!arguments.empty())
        shot.launch.prepare = [arguments] { return arguments; };
    return shot;
}

// The two names tested first are functions of the host and not of the library. They are returned
// bare, so --request and --arg have no effect on them.
std::function<void()> procedureOf(const Shot& shot) {
    if (shot.launch.procedure == "signIn")
        return signIn;
    if (shot.launch.procedure == "keepUsersAndRights")
        return keepUsersAndRights;
    if (!QARMO::find(shot.launch.procedure))
        throw std::runtime_error{"the library has no procedure " + shot.launch.procedure};
    return shot.launch;
}

void setUpCompany(const std::string& rows) {
    useDatabase("");
    registerGates();
    Glo.CurrentLogin = "ADMIN";
    addUser({Glo.CurrentLogin, "Administrator"}, UserLevel::Supervisor, "never asked for");
    callRoutine("PY_EnrolSupervisor", Glo.CurrentLogin);
    // The script runs before the newest period is looked up, so a period that it adds can become
    // the current one. With PmtID 11 and 12 in the table, 12 is taken.
    connection().runScript(rows);

    const DUMMYTOTALS newest{"select PeriodID, PmtID from PY_PmtPeriod order by PmtID desc"};
    Glo.CurrentPeriod = newest.get<int>(0);
    Glo.CurrentPmt = newest.get<std::int16_t>(1);
    // Needs both values of Glo set, so it comes last.
    rememberPeriods();
}

void take(const Shot& shot) {
    // Resolved first, so that a misspelt procedure fails before a database or a window is set up.
    const auto procedure = procedureOf(shot);
    setUpCompany(shot.rows);
    qt::startOffscreen();
    Frame frame;
    frame.show();
    // The callback has nothing to set, because setUpCompany has already put the login into Glo.
    frame.startSession([] { return true; });
    qt::waitUntilIdle(frame.desktop());
    if (frame.desktop().activeWindow())
        qt::pressKeys(frame, "Return"); // the first of several entities or sites
    qt::waitUntilIdle(frame.desktop());

    frame.desktop().start(procedure);
    qt::waitUntilIdle(frame.desktop());
    // The keys go in one after another with no wait between them; only the result of the last is
    // waited for before the picture is taken.
    qt::pressKeys(frame, shot.keys);
    qt::waitUntilIdle(frame.desktop());
    if (!frame.grab().save(qt::toQt(shot.file), "PNG"))
        throw std::runtime_error{shot.file + " cannot be written"};
}

} // namespace

int main(int count, char** arguments) try {
    // Leaves out the program's own name. Without arguments the range is empty, and shotFrom
    // reports what is needed.
    take(shotFrom({arguments + 1, arguments + count}));
} catch (const std::exception& error) {
    std::cerr << "screenshot: " << error.what() << '\n';
    return EXIT_FAILURE;
} catch (const qarmo::ServerUnreachable& unreachable) {
    std::cerr << "screenshot: " << unreachable.what() << '\n';
    return EXIT_FAILURE;
}
