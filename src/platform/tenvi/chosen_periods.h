#pragma once

// The periods that a user confirms, and who keeps them for his next session.
namespace qarmo {

/// The two period changers call it when their user confirms the periods with OK, changed or not: they are kept for
/// the login's next session over whatever another copy of the program kept since. Until the host says how, nothing.
void periodsChosen();
/// The host's way of keeping them.
void keepChosenPeriodsBy(void (*keep)());

} // namespace qarmo
