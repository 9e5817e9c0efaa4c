#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// A real or a trial payroll: the employee's terms at the time, the attendance, and the results.
struct PayrollTable : Table {
    PayrollTable(const char* table, const char* prefix) : Table{table, prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    Int32Field PmtID{this, "PmtID", Key};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField SiteID{this, "SiteID", 10, Refers};
    TextField Group1_ID{this, "Group1_ID", 10, Refers};
    TextField Group2_ID{this, "Group2_ID", 10, Refers};
    TextField Group3_ID{this, "Group3_ID", 10, Refers};
    TextField Group4_ID{this, "Group4_ID", 10, Refers};
    TextField Group5_ID{this, "Group5_ID", 10, Refers};
    TextField GradeID{this, "GradeID", 10, Refers};
    TextField GLGroupID{this, "GLGroupID", 10, Refers};
    TextField WorkTypeID{this, "WorkTypeID", 10, Refers};
    Int16Field MARITAL_STATUS{this, "MARITAL_STATUS"};
    Int16Field Dependant{this, "Dependant"};
    Int16Field COUPSTATUS{this, "COUPSTATUS"}; ///< 1: a married woman whose husband works
    TextField Ccy{this, "Ccy", 3, Refers};
    AmountField BasePay{this, "BasePay"};
    TextField JobTitle{this, "JobTitle", 50};
    TextField ProfileID{this, "ProfileID", 10, Refers};
    Int16Field Pmt_PeriodType{this, "Pmt_PeriodType"};
    Int16Field Pmt_PeriodTypeOS{this, "Pmt_PeriodTypeOS"};
    Int16Field Pmt_Mtd{this, "Pmt_Mtd"};
    Int16Field PMT_MTDOS{this, "PMT_MTDOS"};
    Int16Field TerminationStatus{this, "TerminationStatus"}; ///< 1 active, 0 resigned
    Int16Field RETIRED_{this, "RETIRED_"};
    TextField Pmt_PointID{this, "Pmt_PointID", 10, Refers};
    AmountField MONTHLY_LEAVE_AMT{this, "MONTHLY_LEAVE_AMT"}; ///< paid for a day of leave left
    AmountField LEAVE_RED_AMT{this, "LEAVE_RED_AMT"};
    Int16Field TAXMTD{this, "TAXMTD"};
    Int16Field TaxGroupID{this, "TaxGroupID", Refers};
    DecimalField SPECIALTAXRATE{this, "SPECIALTAXRATE", 7, 2};
    Int16Field TAXBEN_{this, "TAXBEN_"};
    Int16Field OVERTIMECALC{this, "OVERTIMECALC"};
    Int32Field RATETYPE{this, "RATETYPE"};
    AmountField DAILYRATE{this, "DAILYRATE"};
    DateField HIREDATE{this, "HIREDATE"};
    DateField TERMINATIONDATE{this, "TERMINATIONDATE"};
    Int32Field Workdays{this, "Workdays"};
    DecimalField WORKHOURS{this, "WORKHOURS", 7, 2};
    Int32Field WORKWEEKS{this, "WORKWEEKS"};
    Int32Field Days_Absent{this, "Days_Absent"};
    Int32Field Days_Present{this, "Days_Present"};
    Int32Field LateCount{this, "LateCount"};
    DecimalField Losttime{this, "Losttime", 19, 8};
    AmountField LosttimeAmt{this, "LosttimeAmt"};
    DecimalField NormalTime{this, "NormalTime", 19, 8};
    DecimalField NORMALTIMESCH{this, "NORMALTIMESCH", 19, 8};
    DecimalField Overtime_Actual{this, "Overtime_Actual", 19, 8};
    DecimalField OVERTIME_AFTROUND{this, "OVERTIME_AFTROUND", 19, 8};
    DecimalField Overtime1{this, "Overtime1", 19, 8};
    DecimalField Overtime2{this, "Overtime2", 19, 8};
    DecimalField Overtime3{this, "Overtime3", 19, 8};
    DecimalField Overtime4{this, "Overtime4", 19, 8};
    DecimalField OVERTIME_ST{this, "OVERTIME_ST", 19, 8}; ///< each band's hours times its index
    AmountField OvertimeAmt{this, "OvertimeAmt"};
    AmountField ActualBasePay{this, "ActualBasePay"}; ///< the base pay earned in the period
    AmountField AnnualBonus{this, "AnnualBonus"};
    AmountField BonusPaidAlone{this, "BonusPaidAlone"}; ///< AnnualBonus, when no line of the bonus formula pays it
    Int16Field BackPay_{this, "BackPay_"};              ///< 1: BasePay is a back-pay run's new base pay
    AmountField Arrears{this, "Arrears"};               ///< the back pay for earlier periods that is paid here
    /// a memo: what later payrolls have paid as arrears for this one
    AmountField BackpayBPAdd{this, "BackpayBPAdd"};
    AmountField TaxBenefit{this, "TaxBenefit"};
    /// base pay, taxable additions and their tax benefit, without the bonus
    AmountField RegularIncome{this, "RegularIncome"};
    AmountField IrregularIncome{this, "IrregularIncome"}; ///< taxable bonus, arrears and their tax benefit
    AmountField IncomeReduction{this, "IncomeReduction"}; ///< taxable deductions for lost time and overdrawn leave
    AmountField PensionAmt{this, "PensionAmt"};           ///< all other taxable deductions
    AmountField TAXABLEINCOME{this, "TAXABLEINCOME"};
    AmountField TaxFree{this, "TaxFree"};     ///< the month's share of the reliefs
    AmountField TaxAdmAlw{this, "TaxAdmAlw"}; ///< the month's occupation allowance
    AmountField TaxAmt{this, "TaxAmt"};
    AmountField TaxGovAmt{this, "TaxGovAmt"}; ///< the tax borne by the government, outside TaxAmt
    AmountField TAXPAID{this, "TAXPAID"};
    DecimalField XRate{this, "XRate", 19, 8};           ///< rupiah for one unit of Ccy
    AmountField Loan{this, "Loan"};                     ///< the loan paid out with this payroll
    AmountField LoanInstalment{this, "LoanInstalment"}; ///< what the loan line deducts
    AmountField ROUNDOFF{this, "ROUNDOFF"};
    AmountField NetPay{this, "NetPay"};
    AmountField Paid{this, "Paid"};
    AmountField CASH_PMT{this, "CASH_PMT"};
    AmountField CalculatedPaid{this, "CalculatedPaid"}; ///< where Paid differs from this, the clerk has changed it
    AmountField CalculatedCash{this, "CalculatedCash"}; ///< the same for CASH_PMT
    AmountField CalculatedTaxPaid{this, "CalculatedTaxPaid"}; ///< the same for TAXPAID
    Int16Field Approved{this, "Approved"};                    ///< kept by the database from the approver rows
    Int16Field Posted{this, "Posted"};
    TextField GLTRno{this, "GLTRno", 15, Refers}; ///< the journal of its entity, while it is posted
};

} // namespace qarmo
