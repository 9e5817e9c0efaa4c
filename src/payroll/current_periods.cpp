// The two windows that make a period the session's current one. A choice holds at once, also after Cancel; OK also
// keeps the two for the login's next session.
#include "common/current_period.h"
#include "frame/dialog.h"
#include "payroll/inventory_transfer.h"
#include "payroll/payroll.h"
#include "platform/tenvi/chosen_periods.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/payroll/codes.h"
#include "tables/suite/KVPeriod.h"

#include <fmt/format.h>
#include <utility>

namespace qarmo {
namespace {

// Reads the session's period at the time of the call, so a condition built earlier does not follow
// a later change.
Sql paidInCurrentAccountingPeriod() {
    return paidInAccountingPeriod(Glo.CurrentPeriod.get());
}

// The result starts as false, so a query that fails counts as disagreement.
bool currentPeriodsAgree() {
    bool agree = false;
    attemptOrFileError([&] {
        agree = countRows(PMP, equals(PMP.PmtID, Glo.CurrentPmt.get()) && paidInCurrentAccountingPeriod()) > 0;
    });
    return agree;
}

// 0 stands for no payment period, which leaves the session without one until the user chooses
// again.
void dropCurrentPaymentPeriod() {
    Glo.CurrentPmt = 0;
    message(fmt::format("Please Choose Payment Period in Accounting Period {}", Glo.CurrentPeriod.get()), "Warning!",
            Icon::Information);
}

// The dates of a type that the period does not pay stay blank, even if the row has some. The
// references point into the buffer of PMP, so the display follows the row loaded there.
Control dateWhenPaid(std::string prompt, const Int16Field& paid, const DateField& date) {
    return display(std::move(prompt), [&paid, &date] { return paid == 1 ? date.value() : Value{}; }).picture("@d6-");
}

Control rangeWhenPaid(std::string prompt, const Int16Field& paid, const DateField& first, const DateField& last) {
    return dateWhenPaid(std::move(prompt), paid, first).beside(dateWhenPaid("to", paid, last));
}

class PaymentPeriodChanger : public Dialog {
public:
    PaymentPeriodChanger() : Dialog{"Change Current Payment Period"} {
        setContent({
            fileDrop("Current Payment Period:", chosen_, PMP.Description, PMP.PmtID, paidInCurrentAccountingPeriod())
                .onSelected([this] { checkCurrent(); })
                .onAccept([this] { takeChoice(); }),
            display("Payment Date:", PMP.PmtDate),
            group("Payment Period Type", {rangeWhenPaid("Monthly:", PMP.Monthly_, PMP.MDate1, PMP.MDate2),
                                          rangeWhenPaid("Bi Weekly:", PMP.BiWeekly_, PMP.BDate1, PMP.BDate2),
                                          rangeWhenPaid("Weekly:", PMP.Weekly_, PMP.WDate1, PMP.WDate2),
                                          dateWhenPaid("Daily:", PMP.Daily_, PMP.DDate)}),
            display("Annual Bonus Cutt of Date:", PMP.AnnualBonusCuttoffDate).shownWhen([] {
                return PMP.AnnualBonus1_ == BonusMode::UserEntry;
            }),
            display("Status:", [] { return !PMP.isLoaded()    ? ""
                                           : PMP.Closed_ == 1 ? "Closed"
                                                              : "Open"; }).width(10),
        });
        loadCurrent();
    }

private:
    // The session holds the choice and the entry only mirrors it. Loading the row also fills the
    // displays, which read PMP.
    bool loadCurrent() {
        chosen_ = Glo.CurrentPmt.get();
        return PMP.fetch(chosen_);
    }

    // Sets the session's period before OK is pressed. A number outside the 16-bit range becomes 0:
    // cut to 16 bits, 65540 would turn into 4 and choose period 4.
    void takeChoice() {
        // Cut to 16 bits, a larger number could name another period.
        Glo.CurrentPmt = static_cast<std::int16_t>(std::in_range<std::int16_t>(chosen_.get()) ? chosen_.get() : 0);
        checkCurrent();
    }

    // Drops a period that exists but is not paid in the current accounting period. One that cannot
    // be loaded is left for OK to refuse.
    void checkCurrent() {
        if (loadCurrent() && !currentPeriodsAgree())
            dropCurrentPaymentPeriod();
    }

    void gainFocus() override { loadCurrent(); }

    // Loads from the session again instead of relying on the entry, which may still show a period
    // that has been dropped. The session then holds 0, and OK is refused.
    bool takeOk() override {
        if (!loadCurrent()) {
            control(chosen_).focus();
            return false;
        }
        periodsChosen();
        return true;
    }

    Int32Field chosen_;
};

class AccountingPeriodChanger : public Dialog {
public:
    explicit AccountingPeriodChanger(bool forInventory) : Dialog{"Change Current Period"}, forInventory_{forInventory} {
        setContent({
            fileDrop("Current Period:", chosen_, KVP.Description, KVP.PeriodID).onAccept([this] { takeChoice(); }),
            label("* This is a Starting Period *").bold().shownWhen([] { return !KVP.StartingPeriod.empty(); }),
            display("Month Code:", KVP.MONTHCODE).picture("@n02"),
            display("Year Code:", KVP.YearID).picture("@n_4"),
            display("Date Range:", KVP.StartDate).beside(display("to", KVP.EndDate)),
            display("Starting Rate ID:", [] { return Glo.ClosingRateID.get(); }).picture("@n_6"),
        });
        loadCurrent();
    }

private:
    bool loadCurrent() {
        chosen_ = Glo.CurrentPeriod.get();
        return KVP.fetch(chosen_);
    }

    // A period starts with the closing rate of the one numbered just before it, so choosing 12
    // takes the rate of 11.
    void takeChoice() {
        Glo.CurrentPeriod = chosen_;
        PRV.fetch(chosen_ - 1);
        Glo.ClosingRateID = PRV.ClosingRateID;
        loadCurrent();
    }

    void gainFocus() override { loadCurrent(); }

    // The period is set already, so this checks it and deals with what depends on it. For
    // inventory, the period that is left is looked at first, and the transfer waits until the new
    // one is known to exist.
    bool takeOk() override {
        if (forInventory_)
            warnOfTransferredBalance(periodOnEntry_);
        if (!loadCurrent()) {
            control(chosen_).focus();
            return false;
        }
        if (forInventory_) {
            warnOfTransferredBalance(chosen_);
            transferInventoryInto(chosen_);
        }
        // The old payment period may not belong to the new accounting period. It is then dropped
        // and the other window asks for a new one, before periodsChosen keeps the pair.
        if (!currentPeriodsAgree()) {
            dropCurrentPaymentPeriod();
            ChangePmtPeriod();
        }
        periodsChosen();
        return true;
    }

    const bool forInventory_;
    // Taken at construction, because takeChoice changes the session's period while the dialog is
    // open.
    const int periodOnEntry_ = Glo.CurrentPeriod;
    Int32Field chosen_;
};

} // namespace

void ChangePmtPeriod() {
    runWindow<PaymentPeriodChanger>("ChangePmtPeriod");
}

void PY_ChangePeriod(const std::string& module) {
    // Trailing blanks in the module do not matter. Only IN brings the inventory warnings and the
    // transfer.
    runWindow<AccountingPeriodChanger>("PY_ChangePeriod", trimmedRight(module) == "IN");
}

} // namespace qarmo
