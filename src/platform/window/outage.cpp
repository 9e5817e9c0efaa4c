/*
 * Words what the user reads about commits when the server goes away and when it is back.
 * outageReport sorts an event's commits into stored and doubtful, asks about those without an
 * answer, and hands the ones still open back to its caller. Once such a commit is settled,
 * laterReport words its outcome.
 */
#include "platform/window/outage.h"

#include "platform/database/database.h"

#include <algorithm>
#include <fmt/format.h>

namespace qarmo {
namespace {

std::string describe(const Commit& commit) {
    return commit.stored.empty() ? "what the window saved" : commit.stored;
}

/// Asked on the window's own connection only where the commit went to its database.
Outcome outcomeNow(const Commit& commit) {
    return commit.conninfo == connection().conninfo() ? connection().outcomeOf(commit) : Outcome{};
}

std::string neverKnownText(const Commit& commit, const std::string& why) {
    return fmt::format("It cannot be known whether this was saved: {}.\n{}\nLook in {} whether it is there, and enter "
                       "it again only if it is not.",
                       describe(commit), why, commit.shownIn);
}

} // namespace

std::string outageReport(std::vector<Commit> commits, const std::string& window, const ServerUnreachable& outage,
                         std::vector<Commit>& unknown) {
    std::vector<std::string> stored;
    std::vector<std::string> doubts;
    for (Commit& commit : commits) {
        // Filled in before the commit may move to `unknown`, because a later report can name this
        // place too.
        if (commit.shownIn.empty())
            commit.shownIn = window;
        if (!commit.doubtfulId.empty()) {
            using enum Outcome::Known;
            const Outcome outcome = outcomeNow(commit);
            if (outcome.known == NotYet) {
                doubts.push_back(fmt::format(
                    "The database server cannot be reached, and it is not yet known whether this was saved: {}.\nDo "
                    "not enter it again until you know: once the server is back, this window says so, or look then "
                    "in {} whether it is there.",
                    describe(commit), commit.shownIn));
                // Moved only now, as the text above still reads the commit.
                unknown.push_back(std::move(commit));
            } else if (outcome.known == Never) {
                doubts.push_back(neverKnownText(commit, outcome.why));
            }
            // A commit that proves Committed goes on to the stored ones. An outcome that is
            // neither that, NotYet nor Never adds no line of its own.
            if (outcome.known != Committed)
                continue;
        }
        // Compared by description, so commits described as A, B and A are listed as "A; B".
        if (std::ranges::find(stored, describe(commit)) == stored.end())
            stored.push_back(describe(commit));
    }
    if (!stored.empty())
        doubts.insert(
            doubts.begin(),
            fmt::format("The database server cannot be reached, so this was done only in part.\nSaved "
                        "before the server went away: {}.\nThe rest was not done. The window stays open as it "
                        "was: do not enter again what was saved.",
                        fmt::join(stored, "; ")));
    // With nothing stored and nothing in doubt, none of the event was done, which is what both of
    // these texts say.
    if (doubts.empty())
        doubts.emplace_back(outage.refused() ? refusedAgainText : outageText);
    return fmt::format("{}\n\n{}", fmt::join(doubts, "\n\n"), outage.what());
}

// Expects a settled outcome: whatever is neither Never nor Committed reads as not saved and tells
// the user to enter it again, so a NotYet passed here could lead to a double entry.
std::string laterReport(const Learned& learned) {
    using enum Outcome::Known;
    const Commit& commit = learned.commit;
    if (learned.outcome.known == Never)
        return "The database server is back. " + neverKnownText(commit, learned.outcome.why);
    return learned.outcome.known == Committed
               ? fmt::format("The database server is back, and what was not known was saved: {}.\nDo not enter it "
                             "again.",
                             describe(commit))
               : fmt::format("The database server is back, and what was not known was not saved: {}.\nEnter it "
                             "again.",
                             describe(commit));
}

} // namespace qarmo
