#pragma once

#include "tables/additions_deductions/PY_ADProfileDtl.h"

// What has been approved on a profile's components, so that they must stay as they are.
namespace qarmo {

inline bool hasApprovedPayroll(const Value& profile, int paymentPeriod) {
    return callFunction<bool>("PY_HasApprovedPayroll", profile, paymentPeriod);
}

/// An employee of the profile has an approved A/D payroll line of this component.
inline bool hasApprovedEntries(const PY_ADProfileDtl& component) {
    return selectValue<bool>({"select exists (select from PY_ADPayrollDtl line"
                              " join PY_ADPayroll header using (EmpID, PmtID) join PY_Employee emp using (EmpID)"
                              " where line.AD_ = ? and line.ADNo = ? and header.PmtID = ? and header.Approved = 1"
                              " and emp.ProfileID = ?)",
                              component.AD_, component.ADNo, component.PmtID, component.ProfileID});
}

} // namespace qarmo
