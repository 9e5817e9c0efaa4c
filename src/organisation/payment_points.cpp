/*
 * Lists the payment points and edits one in a form on the shared PAP buffer. The list takes its
 * declaration from paymentPointList() and adds the form to it.
 */
#include "common/bank_account.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "pickers/lists.h"
#include "tables/organisation/PY_PaymentPoint.h"

#include <algorithm>

namespace qarmo {
namespace {

class PaymentPointForm : public Form {
public:
    PaymentPointForm() : Form{{.table = PAP, .caption = "Update Payment Point", .identifiedBy = &PAP.Description}} {
        Controls entries{entry("Payment Point ID:", PAP.Pmt_PointID).required(), entry("Description:", PAP.Description),
                         entry("Contact:", PAP.Contact).width(40)};
        // The bank entries go between the contact and the address; the order of the vector is the
        // order on the tab.
        std::ranges::copy(bankEntries(PAP), std::back_inserter(entries));
        entries.push_back(entry("Address:", PAP.Address).width(40));
        setContent({generalTab(entries)});
    }
};

} // namespace

void TPYPaymentPoint() {
    ListDeclaration points = paymentPointList();
    // Set on this local copy, so the declaration gains its form for this window.
    points.form = FPYPaymentPoint;
    runList("TPYPaymentPoint", "Payment Point", std::move(points));
}

void FPYPaymentPoint() {
    runWindow<PaymentPointForm>("FPYPaymentPoint");
}

} // namespace qarmo
