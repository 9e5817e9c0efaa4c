#include "payroll/payroll.h"

namespace qarmo {

Exports payrollExports() {
    return {
        QARMO_EXPORT(TPYPaymentPeriod),
        QARMO_EXPORT(FPYPaymentPeriod),
        QARMO_EXPORT(ChangePmtPeriod),
        QARMO_EXPORT(PY_ChangePeriod),
        QARMO_EXPORT(TPYPayroll),
        QARMO_EXPORT(DPrintPayroll),
        QARMO_EXPORT(FPYPayroll),
        QARMO_EXPORT(FPYPayrollBank),
        QARMO_EXPORT(FPYPayrollDtl),
        QARMO_EXPORT(TPYApproval),
        QARMO_EXPORT(FCreatePayroll),
        QARMO_EXPORT(TPYProcessCreatePayroll),
        QARMO_EXPORT(TPYProcessRecalPayroll),
        QARMO_EXPORT(TPYProcessDelPayroll),
        QARMO_EXPORT(TPYProcessDelADPayroll),
        QARMO_EXPORT(FCalculatorPayroll),
        QARMO_EXPORT(FPYCalculator),
        QARMO_EXPORT(FPYCalculator).as("FPYCALCULATOR@Viroze"),
        QARMO_EXPORT(PY_Post),
        QARMO_EXPORT(TPY_BatchPost),
        QARMO_EXPORT(TPY_BatchUnPost),
    };
}

} // namespace qarmo
