// Copying a whole profile, and one period's components to other periods. OK always closes these dialogs.
#include "additions_deductions/additions_deductions.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

void insertCopy(const std::string& source, const std::string& copy, const std::string& description) {
    // Named once and used twice in the insert, as target columns and as selected columns, so the
    // two lists cannot fall out of step. The same goes for the terms below.
    const Sql workingTime{"Hours_in_a_month, Hours_in_a_day, Hours_in_a_week, Days_in_a_month"};
    // All but the cut-off window.
    const Sql terms{
        "AD_, ADNo, PmtID, ADName, Default_Value, ValueFormula, WhenFormula, F, Taxable, Fixed_Income, "
        "Print_, Calculate_, GL_, Loan_, GL_Account, UseLimit, LimitType, LimitDefault, TaxBenefit, TaxItemID"};
    // Profile and components are stored together: if the second insert throws, the commit is not
    // reached and no profile is left without its components.
    Transaction transaction;
    execute(
        {"insert into PY_ADProfile (ProfileID, Description, ?) select ?, ?, ? from PY_ADProfile where ProfileID = ?",
         workingTime, copy, description, workingTime, source});
    // PmtID is among the copied columns, so the components of every payment period come along,
    // each staying in its own period.
    execute({"insert into PY_ADProfileDtl (ProfileID, ?) select ?, ? from PY_ADProfileDtl where ProfileID = ?", terms,
             copy, terms, source});
    transaction.commit();
}

void copyProfile(const std::string& source, const std::string& copy, const std::string& description) {
    // Asked before anything is written, so that a taken ID gets a message naming it and never
    // reaches the insert.
    if (countRows(ADP, equals(ADP.ProfileID, copy)) > 0)
        message("Profile ID " + copy + " already exists|Choose another Profile ID");
    else
        attempt("", [&] { insertCopy(source, copy, description); });
}

void copyComponents(const std::string& profile, int source, int first, int last) {
    // The rows that the question is about. The source period does not count, even inside the
    // range: copying period 4 to 3 through 6 looks at 3, 5 and 6 only.
    const Sql overwritten =
        equals(ADL.ProfileID, profile) && between(ADL.PmtID, first, last) && differs(ADL.PmtID, source);
    // The user is asked only when such rows exist; answering no leaves everything as it is.
    if (countRows(ADL, overwritten) == 0 ||
        confirm(fmt::format("A/D Profile detail payment period {} and {} already exists|Do you want to overwrite?",
                            first, last)))
        attempt("", [&] { callRoutine("PY_CopyADProfileDtl", first, last, source, profile); });
}

} // namespace

void FPYCopyProfile() {
    TextField copy{ADP.ProfileID.size()};
    TextField description{ADP.Description.size()};
    runDialog({"FPYCopyProfile", "Error on FCopyProfile - "},
              {.caption = "Copy Profile",
               .content = {display("From ID:", ADP.ProfileID).beside(display("", ADP.Description).width(30)),
                           entry("To New ID:", copy), entry("New Description:", description)},
               .ok = [&] {
                   // Without a new ID nothing is copied, and the dialog closes without a message.
                   if (!copy.empty())
                       copyProfile(ADP.ProfileID, copy, description);
                   return true;
               }});
}

void FPYCopyProfileDtl(std::int32_t sourcePeriod, const std::string& profile) {
    Int32Field first;
    Int32Field last;
    const Lookup period{PMP.PmtID, SelectPYPaymentPeriod};
    runDialog(
        {"FPYCopyProfileDtl", "Error on FPYCopyProfileDtl - "},
        {.caption = "Copy Profile Detail",
         .content = {display("Profile ID:", [profile] { return profile; }).width(14),
                     display("Payment Period ID:", [sourcePeriod] { return sourcePeriod; }).picture("@n-14"),
                     lookupEntry("To Payment Period ID:", first, period).beside(lookupEntry("---", last, period))},
         .ok = [&] {
             // Both ends are needed: to copy to a single period, say 5, it is entered in both
             // fields.
             if (!first.empty() && !last.empty())
                 copyComponents(profile, sourcePeriod, first, last);
             return true;
         }});
}

} // namespace qarmo
