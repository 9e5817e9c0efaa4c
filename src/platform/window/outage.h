#pragma once

#include "platform/database/unknown_commits.h"

// What the user is told when the server goes away during an event: what of it was stored, what was not, and what is
// not yet known.
namespace qarmo {

/// What the user reads when the server cannot be reached during an event: nothing of it was done.
inline constexpr const char* outageText = "The database server cannot be reached, so this was not done.\nThe window "
                                          "stays open as it was: try again once the server is back.";
/// The same where the server answers again, but refuses to connect: waiting alone will not mend that.
inline constexpr const char* refusedAgainText = "The database server refuses to connect again, so this was not done.\n"
                                                "The window stays open as it was: try again once whoever looks after "
                                                "the server has mended what it says below.";

/// Of the event's commits, the server is asked once about any that it did not answer, and what it cannot tell yet is
/// left in `unknown`, for whoever watches the server to ask later. Each names where it is shown.
std::string outageReport(std::vector<Commit> commits, const std::string& window, const ServerUnreachable& outage,
                         std::vector<Commit>& unknown);

/// What the user is told once the server has told what became of a commit that was not known.
std::string laterReport(const Learned& learned);

} // namespace qarmo
