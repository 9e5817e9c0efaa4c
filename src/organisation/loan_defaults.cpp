// What an employee is entered with as a customer of the receivables, and what a loan is invoiced with.
#include "common/receivable_defaults.h"
#include "frame/dialog.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "organisation/organisation.h"
#include "organisation/setting_keys.h"
#include "pickers/pickers.h"
#include "tables/suite/ARAREAE.h"
#include "tables/suite/ARCOLLECTOR.h"
#include "tables/suite/ARCUSTOMERGROUPA.h"
#include "tables/suite/ARCUSTOMERGROUPB.h"
#include "tables/suite/ARCUSTOMERGROUPC.h"
#include "tables/suite/ARCUSTOMERGROUPD.h"
#include "tables/suite/ARGLGROUP.h"
#include "tables/suite/ARSALESREP.h"
#include "tables/suite/ARTABLENAMES.h"
#include "tables/suite/GLBATCH.h"
#include "tables/suite/INItem.h"
#include "tables/suite/INLOCATION.h"
#include "tables/suite/INPRICEMASTER.h"
#include "tables/suite/KVCOUNTRY.h"
#include "tables/suite/KVDELIVERYMTD.h"
#include "tables/suite/KVDISPATCH.h"
#include "tables/suite/KVFORWARDER.h"
#include "tables/suite/RPTrType.h"
#include "tables/suite/codes.h"

namespace qarmo {
namespace {

// The number beside each name is what the setting stores. 0 means no particular day, and Sunday is
// not offered.
const Choices weekdays{{"EveryDay", 0}, {"Monday", 1}, {"Tuesday", 2}, {"Wednesday", 3},
                       {"Thursday", 4}, {"Friday", 5}, {"Saturday", 6}};
const Choices creditStatuses{{"Normal", 1}, {"DoubtFul", 2}, {"Account Closed", 3}, {"Need Higher Approval", 4}};

// A group drop is enabled according to customerGroupInUse for its caption column. takeOk relies on
// this state: it does not ask for a group whose control is disabled.
Control customerGroupDrop(std::string prompt, Field& group, const Field& description, const Field& key,
                          const TextField& captionColumn) {
    return fileDrop(std::move(prompt), group, description, key).enable(customerGroupInUse(captionColumn));
}

/// Drop lists of one width.
Control evenColumn(const Controls& drops) {
    // One width for the whole column lines up the drops, which would otherwise each follow their
    // own field.
    constexpr int characters = 22;
    for (const Control& each : drops)
        each.width(characters);
    return column(drops);
}

/// The transaction types of this site and entity that number their documents by themselves.
Sql ownTypes(TransactionCode code) {
    // Both the invoice and the payment types are chosen through this condition, so a change here
    // affects the two lists alike. Types numbered by hand are left out, whatever their transaction
    // code.
    return equals(RPT1.SiteID, Glo.CurrentSiteID) && equals(RPT1.EntityID, Glo.CurrentEntityID) &&
           equals(RPT1.Transcode, code) && differs(RPT1.Numbering, manualNumbering);
}

// Edits a set of named settings as one dialog. Each field is created by keys_ and held here by
// reference, the controls are bound to those references, and takeOk writes them back through keys_
// in one go. There is no table row behind the dialog.
class LoanDefaults : public Dialog {
public:
    LoanDefaults() : Dialog{"Set Loan Default"} {
        // One lookup serves both the loan item and the interest item, so the two are picked from
        // the same service items and described by the same column.
        const Lookup item{INI26.ItemID, PY_SelectServiceItem_ap, &INI26.Description};
        setContent({sheet({tab("Set Employee", {row({evenColumn(customerCodes()), evenColumn(collectionCodes())})}),
                           tab("Set Item Service", {lookupEntry("Loan Item:", loanItem_, item),
                                                    lookupEntry("Interest Item:", interestItem_, item)}),
                           invoiceTab()})});
    }

private:
    // Left half of the employee tab; collectionCodes() fills the right half. The split is one of
    // layout alone, as takeOk checks the fields of both together.
    Controls customerCodes() {
        return {fileDrop("Country ID:", country_, KVCO.NAME_, KVCO.COUNTRYID),
                customerGroupDrop("Group A ID:", groupA_, ARGA.DESCRIPTION, ARGA.GROUPA_ID, ART.GroupA),
                customerGroupDrop("Group B ID:", groupB_, ARGB.DESCRIPTION, ARGB.GROUPB_ID, ART.GroupB),
                customerGroupDrop("Group C ID:", groupC_, ARGC.DESCRIPTION, ARGC.GROUPC_ID, ART.GroupC),
                customerGroupDrop("Group D ID:", groupD_, ARGD.DESCRIPTION, ARGD.GROUPD_ID, ART.GroupD),
                fileDrop("Price ID:", priceList_, INP.DESCRIPTION, INP.PRICEID, equals(INP.SP, "S")),
                fileDrop("Delivery Mtd ID:", delivery_, KVDM.DESCRIPTION, KVDM.DELIVERYMTDID),
                fileDrop("Dispatch:", dispatch_, KVDI.DESCRIPTION, KVDI.DISPATCHID)};
    }

    // The two day drops are the ones here that takeOk does not require: their value 0 is a real
    // choice, "EveryDay".
    Controls collectionCodes() {
        return {fileDrop("Forwarder ID:", forwarder_, KVFO.DESCRIPTION, KVFO.FORWARDERID),
                fileDrop("Sales Rep ID:", salesRep_, ARSR.NAME_, ARSR.SALESREPID),
                fileDrop("Collector ID:", collector_, ARCO.NAME_, ARCO.COLLECTORID),
                drop("Day To Submit:", dayToSubmit_, weekdays),
                drop("Day To Collect:", dayToCollect_, weekdays),
                fileDrop("GL Group ID:", glGroup_, ARGL.DESCRIPTION, ARGL.ID),
                fileDrop("Area ID:", area_, ARAE.DESCRIPTION, ARAE.AREAID),
                drop("Credit Status:", creditStatus_, creditStatuses)};
    }

    Control invoiceTab() {
        // Invoice types that work from an order or a project are excluded, leaving those where
        // both flags are 0. The payment types below need no such narrowing and use ownTypes as it
        // is.
        const Sql plainInvoices =
            ownTypes(TransactionCode::SalesInvoice) && equals(RPT1.UseOrder, 0) && equals(RPT1.UseProject, 0);
        return tab("Invoice / Payment",
                   {lookupEntry("Location ID:", location_, {INL.LocationID, PY_SelectRPLocation, &INL.Description}),
                    fileDrop("Batch ID:", batch_, GLB2.DESCRIPTION, GLB2.BATCHID).hide(),
                    fileDrop("Invoice Type:", invoiceType_, RPT1.Description, RPT1.TrType, plainInvoices),
                    fileDrop("Payment Type:", paymentType_, RPT1.Description, RPT1.TrType,
                             ownTypes(TransactionCode::PaymentReceived))});
    }

    // Collects the fields that must be filled, strikes those that do not apply here, and writes
    // the settings if the rest are complete. The batch and the two days are not in the list, so
    // they may stay empty.
    bool takeOk() override {
        std::vector<const Field*> needed{&country_,     &groupA_,      &groupB_,   &groupC_,       &groupD_,
                                         &priceList_,   &delivery_,    &dispatch_, &forwarder_,    &salesRep_,
                                         &collector_,   &glGroup_,     &area_,     &creditStatus_, &location_,
                                         &invoiceType_, &paymentType_, &loanItem_, &interestItem_};
        // A disabled control cannot be filled by the user, so requiring its field would block OK
        // for good. With groups C and D not in use, the 19 fields shrink to 17.
        std::erase_if(needed, [this](const Field* field) { return !control(*field).isEnabled(); });
        // Standing alone there is no ledger group to demand. Erasing a pointer that the step
        // before has already removed does nothing, so the two steps do not disturb each other.
        if (isStandAlone())
            std::erase(needed, &glGroup_);
        // Nothing is written unless every remaining field is filled, because the && stops at the
        // first failure.
        return allFilled(needed) && attempt([this] { keys_.write(); });
    }

    // Must be declared before the references below: their initialisers call it, and members are
    // initialised in the order of declaration. It also has to keep each field at a fixed address
    // for as long as the dialog lives.
    SettingKeys keys_;
    TextField& country_ = keys_.text("PY_CountryID", 2);
    Int32Field& groupA_ = keys_.number("PY_GroupA_ID");
    Int32Field& groupB_ = keys_.number("PY_GroupB_ID");
    Int32Field& groupC_ = keys_.number("PY_GroupC_ID");
    Int32Field& groupD_ = keys_.number("PY_GroupD_ID");
    TextField& priceList_ = keys_.text("PY_PriceID", 10);
    TextField& delivery_ = keys_.text("PY_DeliveryMtdID", 10);
    TextField& dispatch_ = keys_.text("PY_DispatchID", 10);
    TextField& forwarder_ = keys_.text("PY_ForwarderID", 10);
    TextField& salesRep_ = keys_.text("PY_SalesRepID", 10);
    TextField& collector_ = keys_.text("PY_CollectorID", 10);
    Int32Field& dayToSubmit_ = keys_.number("PY_DayToSubmit");
    Int32Field& dayToCollect_ = keys_.number("PY_DayToCollect");
    // Required by takeOk like the codes of the first tab, though it is entered on the invoice tab.
    TextField& location_ = keys_.text("PY_LocationID", 10, "0");
    // Its control is hidden and takeOk does not ask for it, so the user neither sees nor misses
    // it.
    TextField& batch_ = keys_.text("PY_BatchID", 12);
    TextField& glGroup_ = keys_.text("PY_GLGroupID", 10);
    TextField& area_ = keys_.text("PY_AreaID", 10);
    Int32Field& creditStatus_ = keys_.number("PY_CreditStatus", "1");
    TextField& invoiceType_ = keys_.text("PY_ARTRType", 6);
    TextField& loanItem_ = keys_.text("PY_LoanItem", 30);
    TextField& interestItem_ = keys_.text("PY_InterestItem", 30);
    // Its choices come from the PaymentReceived types, while invoiceType_ draws on SalesInvoice.
    TextField& paymentType_ = keys_.text("PY_PaymentTrType", 6);
};

} // namespace

void PY_SetEmpDetail() {
    runWindow<LoanDefaults>("PY_SetEmpDetail");
}

} // namespace qarmo
