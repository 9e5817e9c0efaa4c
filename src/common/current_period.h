#pragma once

#include "platform/database/sql.h"
#include "platform/window/control.h"

#include <optional>

namespace qarmo {

/// The days of an accounting period, both included.
struct PeriodDates {
    Date first;
    Date last;

    [[nodiscard]] bool holds(Date day) const { return first <= day && day <= last; }
};

/// Those of the current one, if there is one.
std::optional<PeriodDates> currentPeriodDates();

/// Of PMP: the payment period is paid within this accounting period, as the current two always are.
Sql paidInAccountingPeriod(int period);

/// The rule of a transaction's date entry. A date outside the period is refused with a message and goes back to
/// `before`; the answer is then false.
bool keepWithinPeriod(DateField& date, const PeriodDates& period, Date before,
                      const std::string& name = "Transaction Date");
/// The same for the current period. Without one, any date passes.
bool keepWithinCurrentPeriod(DateField& date, Date before, const std::string& name = "Transaction Date");

} // namespace qarmo
