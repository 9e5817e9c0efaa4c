#pragma once

#include "tables/employees/PY_Employee.h"
#include "tables/employees/codes.h"

// What the terms of the employee in the EMP buffer come to.
namespace qarmo {

inline bool eitherMethodIs(PayMethod method) {
    return EMP.Pmt_Mtd == method || EMP.PMT_MTDOS == method;
}

inline bool isBankPay(const IntegerField& method) {
    return method == PayMethod::BankTransfer || method == PayMethod::PartCashPartTransfer;
}

/// Such an employee has payment lines.
inline bool hasBankPay() {
    return isBankPay(EMP.Pmt_Mtd) || isBankPay(EMP.PMT_MTDOS);
}

/// Only such an employee may have a cash line among them.
inline bool hasMixedPay() {
    return eitherMethodIs(PayMethod::PartCashPartTransfer) ||
           (eitherMethodIs(PayMethod::Cash) && eitherMethodIs(PayMethod::BankTransfer));
}

inline bool hasPaymentPointPay() {
    return eitherMethodIs(PayMethod::PaymentPoint);
}

inline bool hasResigned() {
    return EMP.TerminationStatus == TerminationStatus::Resigned;
}

inline TextField& groupCodeOf(PY_Employee& employee, int dimensionNumber) {
    return *std::vector{&employee.Group1_ID, &employee.Group2_ID, &employee.Group3_ID, &employee.Group4_ID,
                        &employee.Group5_ID}
                .at(dimensionNumber - 1);
}

} // namespace qarmo
