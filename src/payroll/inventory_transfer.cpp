/*
 * Carries the inventory balance of one accounting period into the next, at the moment the next is
 * entered. transferInventoryInto loads the preceding period into the shared PRV buffer, then
 * isDue, recalculate and transferBalance work on that buffer in this order. The INTransferred
 * mark, stored together with the transfer, keeps a period from being carried forward twice. What
 * stands in the way is shown to the user and also passed to a logging routine of the database.
 */
#include "payroll/inventory_transfer.h"

#include "frame/procedure.h"
#include "platform/values/text.h"
#include "tables/suite/KVPeriod.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

constexpr const char* endOfDay = "23:59:59.999";
constexpr int errorSeverity = 2;

void inform(std::string_view text) {
    message(text, "Information", Icon::Information);
}

void logRefusal(const std::string& text, const char* step) {
    attempt("", [&] { callRoutine("KVInsert_KVExceptionLog", errorSeverity, text, "IN", "Process", step); });
}

// Due means not yet marked as transferred and already begun: a previous period that starts today
// counts, one that starts tomorrow does not.
bool isDue(const KVPeriod& previous) {
    Date today;
    attemptOrFileError([&] { today = selectValue<Date>({"select current_date"}); });
    return previous.INTransferred.empty() && previous.StartDate.get() <= today;
}

/// False after a database error: a balance that may be wrong must not be carried forward.
bool recalculate(const KVPeriod& previous) {
    bool hasPosted = false;
    if (!attemptOrFileError([&] {
            hasPosted = selectValue<bool>({"select count(*) from INTransHdr"
                                           " where Posted = 1 and PeriodID = ? and TrDate <= ? and TRTime <= ?",
                                           previous.PeriodID, previous.EndDate, endOfDay});
        }))
        return false;
    if (!hasPosted)
        return attempt("", [&] { callRoutine("IN_Recalculate", previous.PeriodID, previous.EndDate, endOfDay, 1, 1); });
    message("Cannot recalculate previous period because there are posted transactions.", "Warning", Icon::Stop);
    logRefusal(fmt::format("Error: Cannot recalculate period {} because there are posted transactions",
                           previous.PeriodID.get()),
               "Recalculate");
    // Posted transactions skip the recalculation but do not stop the transfer, which goes on with
    // the balance as it stands.
    return true;
}

void transferBalance(KVPeriod& previous) {
    if (previous.AllowINTransfer != 1) {
        message("The inventory balance transfer is not permitted for this period.", "Warning", Icon::Stop);
        logRefusal(fmt::format("Error: Cannot process balance transfer from period {}", previous.PeriodID.get()),
                   "Transfer Balance");
        return;
    }
    if (attemptOrFileError([&] {
            // The routine and the mark are committed together. If either fails, neither is stored,
            // so the period is still due the next time its successor is entered.
            Transaction transaction;
            callRoutine("INCreate_TransferBalance", previous.PeriodID);
            previous.INTransferred = 1;
            previous.update();
            transaction.commit();
        }))
        inform("Inventory Transfer Balance sequence has completed");
}

} // namespace

void warnOfTransferredBalance(int accountingPeriod) {
    if (KVPeriod period; period.fetch(accountingPeriod) && period.INTransferred == 1)
        inform(fmt::format(
            "Inventory Balance for period {} ( {} ) has changed, |please recalculate and transfer to the next period.",
            accountingPeriod, trimmedRight(period.Description.get())));
}

void transferInventoryInto(int accountingPeriod) {
    // The starting period has nothing before it to carry forward. Otherwise periods are taken to
    // be numbered without gaps: entering 24 looks for 23, and nothing happens when that is not
    // found.
    const bool opensTheBooks = lookUp(KVP.StartingPeriod, equals(KVP.PeriodID, accountingPeriod)).as<int>() == 1;
    if (opensTheBooks || !PRV.fetch(accountingPeriod - 1) || !isDue(PRV))
        return;
    inform("Automatic inventory transfer balance sequence will be activated |because the system has detected that you "
           "are entering new period.|Do not enter any transaction until this process has finished.");
    if (recalculate(PRV))
        transferBalance(PRV);
}

} // namespace qarmo
