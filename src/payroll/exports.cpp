#include "payroll/payroll.h"

namespace qarmo {
namespace {

const std::vector<std::string_view> paymentPeriodRights{"Insert", "Change", "Delete", "Post", "Unpost"};

/// Of a procedure that does what a button of the payment-period list does: whoever may press it may call it.
Gate asThePeriodListsButton(std::string_view right, std::string_view title = {}) {
    return {.rights = paymentPeriodRights, .sharedKey = "PaymentPeriod", .opensWith = right, .title = title};
}

} // namespace

Exports payrollExports() {
    return {
        QARMO_EXPORT(TPYPaymentPeriod).gated({.rights = paymentPeriodRights, .sharedKey = "PaymentPeriod"}),
        QARMO_EXPORT(FPYPaymentPeriod).gated({.rights = {"Closed"}, .title = "Update Payment Period"}),
        QARMO_EXPORT(ChangePmtPeriod),
        QARMO_EXPORT(PY_ChangePeriod),
        QARMO_EXPORT(TPYPayroll).gated({.rights = {"Change", "Base Pay", "Print"}, .pay = "Base Pay"}),
        QARMO_EXPORT(DPrintPayroll),
        QARMO_EXPORT(FPYPayroll)
            .gated({.rights = {"Base Pay", "Tax Amount"}, .title = "Update Payroll", .pay = "Base Pay"}),
        QARMO_EXPORT(FPYPayrollBank),
        QARMO_EXPORT(FPYPayrollDtl),
        QARMO_EXPORT(TPYApproval).gated({.rights = {"Base pay", "Tax Amount"}, .pay = "Base pay"}),
        QARMO_EXPORT(FCreatePayroll).gated(),
        QARMO_EXPORT(TPYProcessCreatePayroll).gated(),
        QARMO_EXPORT(TPYProcessRecalPayroll).gated(),
        QARMO_EXPORT(TPYProcessDelPayroll).gated(),
        QARMO_EXPORT(TPYProcessDelADPayroll).gated(),
        QARMO_EXPORT(FCalculatorPayroll).gated(),
        QARMO_EXPORT(FPYCalculator)
            .alsoAs("FPYCALCULATOR@Viroze")
            .gated({.rights = {"Basepay"},
                    .sharedKey = "Calculator Payroll",
                    .title = "Payroll Result",
                    .pay = "Basepay"}),
        QARMO_EXPORT(PY_Post).gated(asThePeriodListsButton("Post", "Post Transaction")),
        // Whoever may post or unpost one period from the list may do so for a range.
        QARMO_EXPORT(TPY_BatchPost).gated(asThePeriodListsButton("Post")),
        QARMO_EXPORT(TPY_BatchUnPost).gated(asThePeriodListsButton("Unpost")),
    };
}

} // namespace qarmo
