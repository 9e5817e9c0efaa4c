#pragma once

#include <string>

// The session that the host hands to the library.
namespace qarmo::host {

/// For the login that has signed in: sets entity, site, ranges and periods. It asks where there is a choice, so it
/// needs a screen. False when the user cancels.
bool beginSession();

/// For the login's next session: both periods, once this copy's user has changed either since they were last kept.
/// Where he changed neither, they stay as another copy of the program may have written them meanwhile; where he
/// confirms them in the windows that change them, they are written again.
void rememberPeriods();

/// For the status bar. While the server cannot be reached, the name last read.
std::string accountingPeriodText();
std::string paymentPeriodText();

} // namespace qarmo::host
