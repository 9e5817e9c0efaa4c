/*
 * Builds the column sets that lists and pickers share. Each call returns a fresh declaration, so a
 * caller can add a filter or replace the sort orders without touching other windows. Four of the
 * functions are tied to one global table buffer each, while componentColumns() works on the buffer
 * it is given.
 */
#include "pickers/lists.h"

#include "tables/additions_deductions/PY_ADProfile.h"
#include "tables/additions_deductions/PY_ADProfileDtl.h"
#include "tables/income_tax/PY_TaxSetup.h"
#include "tables/organisation/PY_PaymentPoint.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {

// SelectPYPaymentPoint shows this full set, while SelectPYPmtPoint declares a short one of its
// own; a new column here doesn't reach the short one.
ListDeclaration paymentPointList() {
    // Point and bank both have an Address and a Contact, so the bank's sort orders get a prefix to
    // keep them apart. bank("Address", PAP.BankAddress) shows "Address" under "Bank Info" and
    // sorts as "Bank Address".
    const auto bank = [](const std::string& heading, Field& field) -> Column {
        return Column{heading, field}.under("Bank Info").sortedAs("Bank " + heading);
    };
    return {.table = PAP,
            .columns = {{"Point ID", PAP.Pmt_PointID},
                        {"Description", PAP.Description},
                        {"Contact", PAP.Contact},
                        {"Address", PAP.Address},
                        bank("ID", PAP.BankID),
                        bank("Name", PAP.BankName),
                        bank("Address", PAP.BankAddress),
                        bank("Phone No", PAP.BankPhoneNo),
                        bank("Fax No", PAP.BankFaxNo),
                        bank("Contact", PAP.BankContact),
                        bank("Email", PAP.BankEmail),
                        bank("Account Holder", PAP.BankAccountHolder),
                        bank("Account Type", PAP.BankAccountType),
                        bank("Account No", PAP.BankAccountNo)}};
}

// The column "B" is computed in the query: an AnnualBonus1_ of 3 becomes 1, and 0 stays 0. It
// names PMP and the field inside a text, so renaming either has to be followed there by hand.
ListDeclaration paymentPeriodList() {
    return {.table = PMP,
            .columns = {Column{"Closed_", PMP.Closed_}.tick().freeze(),
                        Column{"Payment ID", PMP.PmtID}.freeze(),
                        Column{"Payment Date", PMP.PmtDate}.freeze(),
                        {"Description", PMP.Description},
                        Column{"Monthly", PMP.Monthly_}.tick(),
                        {"MDate1", PMP.MDate1},
                        {"MDate2", PMP.MDate2},
                        Column{"BiWeekly_", PMP.BiWeekly_}.tick(),
                        {"BDate1", PMP.BDate1},
                        {"BDate2", PMP.BDate2},
                        Column{"Weekly", PMP.Weekly_}.tick(),
                        {"WDate1", PMP.WDate1},
                        {"WDate2", PMP.WDate2},
                        Column{"Daily", PMP.Daily_}.tick(),
                        {"DDate", PMP.DDate},
                        Column{"B", Sql{"(PMP.AnnualBonus1_ <> 0)::integer"}, "@n-7"}.tick(),
                        {"Annual Bonus Cut off Date", PMP.AnnualBonusCuttoffDate}}};
}

// Sets no filter, and SelectPYTaxSetup adds none, so that picker puts no limit on the rows.
ListDeclaration taxSetupList() {
    return {.table = TXS,
            .columns = {Column{"Year ID", TXS.YearID, "@n_4"}.freeze(),
                        {"Personal Relief", TXS.TaxFreeS},
                        {"Spousal Relief", TXS.TaxFreeM},
                        {"Dependant Relief", TXS.TaxFreeD},
                        {"Tax Adm Alw (%)", TXS.TaxAdmAlw_Pct},
                        {"Tax Adm Alw Limit for Employee", TXS.TaxAdmAlw_LimitA},
                        {"Tax Adm Alw Limit for Retirees", TXS.TaxAdmAlw_LimitB}}};
}

// Has to stay on ADP: the profile picker's second list takes the highlighted ProfileID from that
// buffer.
ListDeclaration profileList() {
    return {.table = ADP,
            .columns = {{"Profile ID", ADP.ProfileID},
                        {"Description", ADP.Description},
                        {"Hours in a day", ADP.Hours_in_a_day},
                        {"Hours in a week", ADP.Hours_in_a_week},
                        {"Hours in a month", ADP.Hours_in_a_month},
                        {"Days in a month", ADP.Days_in_a_month}}};
}

// The columns are bound to the fields of the given buffer, so it has to be the same one that the
// list names as its table and uses in its filter.
std::vector<Column> componentColumns(PY_ADProfileDtl& component) {
    return {Column{"Taxable", component.Taxable}.tick(),
            Column{"Print", component.Print_}.tick(),
            Column{"Calculate", component.Calculate_}.tick(),
            Column{"GL_", component.GL_}.tick(),
            Column{"L", component.UseLimit}.tick(),
            Column{"D", component.UseCOD_}.tick(),
            {"A/D", component.AD_},
            {"A/D No", component.ADNo},
            {"Payment ID", component.PmtID},
            {"A/D Name", component.ADName},
            {"Default Value", component.Default_Value},
            {"Value Formula", component.ValueFormula},
            {"When Formula", component.WhenFormula},
            {"GL Account", component.GL_Account},
            {"Limit Type", component.LimitType},
            {"Limit Default", component.LimitDefault},
            {"From Date", component.FromDate},
            {"To Date", component.ToDate}};
}

} // namespace qarmo
