/*
 * Offers records of other modules for picking, among them currencies, banks, suppliers and
 * locations. Those pickers declare a list on a global table buffer and hand it to runList(). Where
 * a filter asks for site and entity, it takes both from Glo, so they have to be set before the
 * picker opens.
 */
#include "frame/list_window.h"
#include "pickers/pickers.h"
#include "tables/suite/APSUPPLIER.h"
#include "tables/suite/CABanks.h"
#include "tables/suite/INItem.h"
#include "tables/suite/INLOCATION.h"
#include "tables/suite/INWAREHOUSE.h"
#include "tables/suite/KVCURRENCY.h"
#include "tables/suite/RPTrType.h"
#include "tables/suite/codes.h"

namespace qarmo {

void SelectPYCurrency() {
    runList("SelectPYCurrency", "Select Currency",
            {.table = KVC,
             .columns = {{"Currency ID", KVC.CurrencyID},
                         {"Description", KVC.Description},
                         {"Format Type", KVC.FormatType},
                         {"Local Symbol", KVC.LocalSymbol}}});
}

void SelectPYCABank() {
    runList("SelectPYCABank", "Select Bank",
            {.table = CAB, .columns = {{"Bank ID", CAB.BankID}, {"Description", CAB.Description}}});
}

// All five conditions must hold, and each names RPT1, so the filter fits only a list on that
// buffer. Types numbered by hand are left out, as they are in payrollJournalTypes().
Sql creditAdjustmentTypes() {
    return equals(RPT1.SiteID, Glo.CurrentSiteID) && equals(RPT1.EntityID, Glo.CurrentEntityID) &&
           equals(RPT1.System_, 1) && equals(RPT1.Transcode, TransactionCode::PayablesCreditAdjustment) &&
           differs(RPT1.Numbering, manualNumbering);
}

void PYSelectTRTypeCrdAP() {
    runList("PYSelectTRTypeCrdAP", "Browse AP Credit Adjustment Type",
            {.table = RPT1,
             .columns = {Column{"TRType", RPT1.TrType}.sortedAs("Trans. Type"), {"Description", RPT1.Description}},
             .filter = creditAdjustmentTypes()});
}

// Suppliers with BlockAP_ set to 1 are left out rather than shown with a mark.
void PYSelectAPSupp() {
    runList("PYSelectAPSupp", "Browse Supplier",
            {.table = APS4,
             .columns = {Column{"Supplier ID", APS4.SuppID}.sortedAs("Supp ID"),
                         {"Name", APS4.SuppName},
                         {"Ccy", APS4.CurrencyID}},
             .filter = differs(APS4.BlockAP_, 1)});
}

// Site and entity are taken from the warehouse, so the filter depends on the join to INW; without
// it the query would name a table it doesn't read. A blocked location is still offered, and the
// Blocked column is what tells it apart.
void PY_SelectRPLocation() {
    runList("PY_SelectRPLocation", "Location",
            {.table = INL,
             .columns = {Column{"Location ID", INL.LocationID}.sortedAs("ID"),
                         Column{"Warehouse ID", INL.WarehouseID}.sortedAs("Warehouse"),
                         {"Description", INL.Description},
                         {"Location Type", INL.LocationType},
                         {"Building", INL.Building},
                         {"Hall", INL.Hall},
                         {"Aisle", INL.Aisle},
                         {"Column ID", INL.Column_ID},
                         {"Row ID", INL.Row_ID},
                         {"Bin ID", INL.Bin_ID},
                         {"Capacity M3", INL.CapacityM3, "@n10.2"},
                         Column{"Blocked", INL.Blocked}.unsorted()},
             .joins = {{INW, INL.WarehouseID}},
             .filter = equals(INW.SiteID, Glo.CurrentSiteID) && equals(INW.EntityID, Glo.CurrentEntityID)});
}

void PY_SelectServiceItem_ap() {
    runList("PY_SelectServiceItem_ap", "Select Service/Cost Item",
            {.table = INI26,
             .columns = {{"Item ID", INI26.ItemID}, {"Description", INI26.Description}},
             .filter = equals(INI26.ItemType, ItemType::ServiceOrCost)});
}

void SelectARType() {
    currentErrors().throwMessage("The procedure SelectARType has not been defined yet.");
    GlobalResponse = Response::Cancelled;
}

} // namespace qarmo
