/*
 * Passes each confirmation of periods to one replaceable, atomically held function; while it is
 * null, nothing happens.
 */
#include "platform/tenvi/chosen_periods.h"

#include <atomic>

namespace qarmo {
namespace {

std::atomic<void (*)()> keeper{nullptr};

} // namespace

void periodsChosen() {
    if (void (*keep)() = keeper.load())
        keep();
}

void keepChosenPeriodsBy(void (*keep)()) {
    keeper = keep;
}

} // namespace qarmo
