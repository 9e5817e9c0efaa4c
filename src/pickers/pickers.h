#pragma once

#include "frame/export.h"
#include "platform/database/sql.h"

// Each picker is called with the select request and leaves the chosen row in its table's buffer.
namespace qarmo {

/// What three pickers need to know from their caller. Each thread has its own, like the buffers.
struct PickerPresets {
    std::string ADPro; ///< "A" or "D", for SelectPYADNamePro
    std::string ADAD;  ///< likewise, for SelectPYADNameBP
    Date BPDate;       ///< for SelectPYXRPeriodBP
};
inline thread_local PickerPresets PickerGlo;

// Payroll master data
void SelectPYWorkType();
void SelectPYShift();
void SelectPYShiftLeave();
void SelectPYLeaveType();
void SelectPYPmtPoint();
void SelectPYPaymentPoint();
void SelectPYTaxGroup();
void SelectPYTaxSetup();

// The ledger. The first four offer the accounts of the entity in GLD.EntityID, each in a buffer of its own.
void SelectPYGLCOA();
void SelectPYGLCOA2();
void SelectPYGLCOA3();
void SelectPYGLCOA4();
void SelectPYGLAccount();
void PYSelectCostCenter();
void SelectPYGLGroup();
void SelectPYGLJournalType();

// The active employees whom the user may see
void PYSelectEmployee();
void PYSelectEmpPerType(std::int16_t frequency);

// Other modules' tables
void SelectPYCurrency();
void SelectPYCABank();
void PYSelectTRTypeCrdAP();
void PYSelectAPSupp();
void PY_SelectRPLocation();
void PY_SelectServiceItem_ap();
void SelectARType();

// Grouping codes
void SelectPYEmpGroup1();
void SelectPYEmpGroup2();
void SelectPYEmpGroup3();
void SelectPYEmpGroup4();
void SelectPYEmpGroup5();

// Payment periods of the current year
void SelectPYPaymentPeriod();
void SelectPYPmtPer2();
void SelectPYPaymentPeriodLoan(std::int16_t basePayFrequency, std::int16_t otherSalaryFrequency, Date loanDate);

// Rate periods that cover the dates in PMP, or BPDate
void SelectPYXRPeriod();
void SelectPYXRPeriodBP();
void SelectPYXRPeriodLoan();

// Additions and deductions
void SelectPYADNamePro();
void SelectPYADNameBP();
void SelectPYADNameJam();
void SelectPYADProfile();

/// The filters of SelectPYGLJournalType and PYSelectTRTypeCrdAP, for a code that was typed.
Sql payrollJournalTypes();
Sql creditAdjustmentTypes();

Exports pickersExports();

} // namespace qarmo
