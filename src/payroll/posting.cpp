// Posting to the general ledger. The windows check the set-up; the routines guard the data.
#include "payroll/posting.h"

#include "frame/dialog.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "payroll/payroll.h"
#include "pickers/pickers.h"
#include "platform/values/text.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PmtPeriod.h"
#include "tables/suite/APSUPPLIER.h"
#include "tables/suite/GLBATCH.h"
#include "tables/suite/GLJournalType.h"
#include "tables/suite/KVEntity.h"
#include "tables/suite/RPTrType.h"

namespace qarmo {
namespace {

// Hands back the condition it was given, so checks can be chained with &&: the first that fails
// shows its message, and those after it are not evaluated.
bool require(bool holds, std::string_view refusal, std::string caption = "Post Transaction") {
    if (!holds)
        message(refusal, std::move(caption), Icon::Stop);
    return holds;
}

// Holds for a set without any payroll too, since it only looks for a row that is not approved.
bool allApproved(const Sql& payrolls) {
    return countRows(PYR, payrolls && equals(PYR.Approved, 0)) == 0;
}

bool checkErrorAccount() {
    KVEntity entity;
    // Only an entity that is found with an empty account is refused; when the entity has no
    // record, the check passes.
    return require(!entity.fetch(Glo.CurrentEntityID) || !entity.SystemErrorAcc.empty(),
                   "Error : Field System Error Account in Entities has not been set");
}

bool checkJournalType(std::string_view whenUnset, std::string_view whenNotForPayroll) {
    PY_Setup setup;
    // Without a set-up row there is nothing to compare, and the check passes.
    if (!setup.fetchWhere({"true"}))
        return true;
    GLJournalType type;
    // The order matters: the type is fetched only once its code is known to be filled, and its
    // fields are read only after the fetch has succeeded. Trailing blanks are cut before the
    // comparison, so a padded "PY" matches.
    return require(!setup.PYTRTYPE.empty() && !setup.PYNUMBERING.empty(), whenUnset) &&
           require(type.fetch(setup.PYTRTYPE) && type.System_ == 1 && trimmedRight(type.SystemType.get()) == "PY",
                   whenNotForPayroll);
}

bool checkPayables() {
    return require(RPTrType{}.fetch(getConfig("PY_RPTrType")), "Error : TrType AP Credit Note has not been set") &&
           require(APSUPPLIER{}.fetch(getConfig("PY_RPSuppID")),
                   "Error : Supp ID for Salary Payable (AP Credit Note) has not been set") &&
           require(APSUPPLIER{}.fetch(getConfig("PY_RPSuppIDTax")),
                   "Error : Supp ID for Tax Income Payable (AP Credit Note) has not been set");
}

bool mayPostPeriod() {
    // The chain goes from the entity and the approvals to the ledger set-up, and a stand-alone
    // system ends it before the journal type and the payables are looked at.
    return checkErrorAccount() &&
           require(allApproved(equals(PYR.PmtID, PMP.PmtID)),
                   "There are one or more unapprove payroll(s)|Approve it first!", "Warning!") &&
           !isStandAlone() &&
           checkJournalType("Error : TrType GL has not been set", "Error : TrType GL Payroll has not been set") &&
           checkPayables();
}

Control batchDrop(TextField& batch) {
    const Sql listsLogin{"BatchID in (select BatchID from GLBATCHUSERS where LoginID = rtrim(?))", Glo.CurrentLogin};
    return fileDrop("Batch ID:", batch, GLB2.DESCRIPTION, GLB2.BATCHID, listsLogin).width(30);
}

/// At first the current payment period alone.
struct PeriodRange {
    PeriodRange() { from = to = Glo.CurrentPmt.get(); }

    Control entries() {
        const Lookup period{PMP.PmtID, SelectPYPaymentPeriod, &PMP.Description};
        return column(
            {lookupEntry("From:", from, period).picture("@n-14"), lookupEntry("To:", to, period).picture("@n-14")});
    }

    Int32Field from;
    Int32Field to;
};

bool mayPostRange(const PeriodRange& range) {
    const Sql payrolls = between(PYR.PmtID, range.from, range.to);
    // The count comes first because allApproved() also holds for a range with no payrolls, which
    // would otherwise get past it.
    return require(countRows(PYR, payrolls) > 0, "Error : There is no payroll to posting to GL") &&
           require(allApproved(payrolls), "Error: !There are one or more unapprove payroll(s)|Approve it first!") &&
           checkErrorAccount() &&
           checkJournalType("Error : TrType Payroll or Numbering to GL has not been set",
                            "Error : TrType Payroll  has not been set in GL");
}

} // namespace

void postPeriod() {
    // Stays false if the checks break off before the assignment, so a failed query cannot lead on
    // to posting. The dialog opens outside the attempt, once the checks are over.
    bool allowed = false;
    attempt([&] { allowed = mayPostPeriod(); });
    if (allowed)
        PY_Post(PMP.PmtID);
}

void unpostPeriod() {
    bool allowed = false;
    attempt([&] {
        // Only a period marked as posted is put to the database function. An empty answer lets the
        // unposting go ahead; any text blocks it.
        allowed =
            PMP.Posted_ == 1 &&
            require(
                callFunction<std::string>("PY_JournalPostedOnward", PMP.PmtID).empty(),
                "Error : Cannot unpost because computer generated journal in G/L or AP Credit Adjusment has been posted.",
                "Unposting Payroll");
    });
    if (allowed)
        attemptOrFileError([] { callRoutine("PY_UnPosting", PMP.PmtID); });
}

void PY_Post(std::int32_t period) {
    TextField batch{10};
    const auto load = [period] {
        PMP.fetch(period);
        return true;
    };
    // Uses the local batch by reference, so batch has to outlive the dialog.
    const auto post = [&] {
        if (!allFilled({&batch}))
            return false;
        callRoutine("PY_Posting", period, batch, Glo.CurrentSiteID, Glo.CurrentEntityID);
        return true;
    };
    runDialog("PY_Post", {.caption = "Post Transaction", .content = {batchDrop(batch)}, .opening = load, .ok = post});
}

void TPY_BatchPost() {
    PeriodRange range;
    TextField batch{10};
    const auto post = [&] {
        // Each step runs only if the one before it held, so the routine is not called with an
        // empty batch or for a refused range.
        return allFilled({&batch}) && mayPostRange(range) && attempt("", [&] {
                   callRoutine("PY_BatchPosting", range.from, range.to, batch, Glo.CurrentSiteID, Glo.CurrentEntityID);
               });
    };
    runDialog("TPY_BatchPost",
              {.caption = "Batch Post",
               .content = {label("This procedure will post every payroll in the following payment period:"),
                           range.entries(), batchDrop(batch)},
               .ok = post});
}

void TPY_BatchUnPost() {
    PeriodRange range;
    const auto unpost = [&] {
        // The outcome of the routine call is also the answer to OK. No batch is asked for, as
        // unposting takes only the two bounds.
        return attemptOrFileError([&] { callRoutine("PY_BatchUnPosting", range.from, range.to); });
    };
    runDialog("TPY_BatchUnPost", {.caption = "Batch Unpost",
                                  .content = {label("This procedure will unpost every payroll"),
                                              label("in the following payment period  ID:"), range.entries()},
                                  .ok = unpost});
}

} // namespace qarmo
