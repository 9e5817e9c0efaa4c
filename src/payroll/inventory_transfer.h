#pragma once

// What the inventory module asks of a change of the accounting period.
namespace qarmo {

/// Says so when the period's inventory balance has been carried forward already.
void warnOfTransferredBalance(int accountingPeriod);

/// Entering a period recalculates the inventory of the one before and carries its balance forward, once.
/// A database error is shown and ends these steps only.
void transferInventoryInto(int accountingPeriod);

} // namespace qarmo
