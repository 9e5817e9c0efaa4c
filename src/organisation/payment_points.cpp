#include "common/bank_account.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/organisation/PY_PaymentPoint.h"

namespace qarmo {

void TPYPaymentPoint() {
    ListDeclaration points{.table = PAP,
                           .columns = {{"Point ID", PAP.Pmt_PointID},
                                       {"Description", PAP.Description},
                                       {"Contact", PAP.Contact},
                                       {"Address", PAP.Address}},
                           .form = FPYPaymentPoint};
    for (const Column& own : points.columns)
        points.sorts.emplace_back(own.look.heading, *own.field);
    std::ranges::copy(bankColumns(PAP), std::back_inserter(points.columns));
    std::ranges::copy(bankSorts(PAP), std::back_inserter(points.sorts));
    runList("TPYPaymentPoint", "Payment Point", std::move(points));
}

namespace {

class PaymentPointForm : public Form {
public:
    PaymentPointForm() : Form{{.table = PAP, .caption = "Update Payment Point", .identifiedBy = &PAP.Description}} {
        Controls entries{entry("Payment Point ID:", PAP.Pmt_PointID).required(), entry("Description:", PAP.Description),
                         entry("Contact:", PAP.Contact).width(40)};
        std::ranges::copy(bankEntries(PAP), std::back_inserter(entries));
        entries.push_back(entry("Address:", PAP.Address).width(40));
        setContent({generalTab(entries)});
    }
};

} // namespace

void FPYPaymentPoint() {
    runWindow<PaymentPointForm>("FPYPaymentPoint");
}

} // namespace qarmo
