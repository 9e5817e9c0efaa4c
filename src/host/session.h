#pragma once

#include <string>

// The session that the host hands to the library.
namespace qarmo::host {

/// For the login that has signed in: sets entity, site, ranges and periods. It asks where there is a choice, so it
/// needs a screen. False when the user cancels.
bool beginSession();

/// For the login's next session: each period that this copy's user has changed since the session began. One that he
/// did not change stays as another copy of the program may have written it meanwhile.
void rememberPeriods();

/// For the status bar. While the server cannot be reached, the name last read.
std::string accountingPeriodText();
std::string paymentPeriodText();

} // namespace qarmo::host
