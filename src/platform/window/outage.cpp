#include "platform/window/outage.h"

#include "platform/database/database.h"

#include <algorithm>
#include <fmt/format.h>

namespace qarmo {
namespace {

std::string describe(const Commit& commit) {
    return commit.stored.empty() ? "what the window saved" : commit.stored;
}

} // namespace

std::string outageReport(const std::vector<Commit>& commits, const std::string& window, const ServerUnreachable& outage,
                         std::optional<Commit>& unknown) {
    std::vector<std::string> stored;
    for (const Commit& commit : commits) {
        if (!commit.doubtfulId.empty()) {
            const std::optional<bool> done = connection().committed(commit.doubtfulId);
            if (!done) {
                unknown = commit;
                continue;
            }
            if (!*done)
                continue;
        }
        if (std::ranges::find(stored, describe(commit)) == stored.end())
            stored.push_back(describe(commit));
    }
    std::string text;
    if (!stored.empty())
        text = fmt::format("The database server cannot be reached, so this was done only in part.\nSaved before the "
                           "server went away: {}.\nThe rest was not done. The window stays open as it was: do not "
                           "enter again what was saved.",
                           fmt::join(stored, "; "));
    if (unknown)
        text += fmt::format("{}The database server cannot be reached, and it is not yet known whether this was saved: "
                            "{}.\nDo not enter it again until you know: once the server is back, this window says so "
                            "at your next step, or look then in {} whether it is there.",
                            text.empty() ? "" : "\n\n", describe(*unknown),
                            unknown->shownIn.empty() ? window : unknown->shownIn);
    return (text.empty() ? (outage.refused() ? refusedAgainText : outageText) : text) + "\n\n" + outage.what();
}

std::string laterReport(Commit& unknown) {
    const std::optional<bool> done = connection().committed(unknown.doubtfulId);
    if (!done)
        return "";
    return *done ? fmt::format("The database server is back, and what was not known was saved: {}.\nDo not enter it "
                               "again.",
                               describe(unknown))
                 : fmt::format("The database server is back, and what was not known was not saved: {}.\nEnter it "
                               "again.",
                               describe(unknown));
}

} // namespace qarmo
