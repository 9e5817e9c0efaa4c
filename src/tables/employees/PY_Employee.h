#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// An employee and the terms of employment.
struct PY_Employee : Table {
    explicit PY_Employee(const char* prefix = "EMP") : Table{"PY_Employee", prefix} {}

    TextField EmpID{this, "EmpID", 10, Key};
    TextField EmpNo{this, "EmpNo", 30};
    TextField EmpName{this, "EmpName", 50};
    DateField DOB{this, "DOB"};
    TextField ADDRESSEMP{this, "ADDRESSEMP", 200};
    TextField EntityID{this, "EntityID", 10, Refers};
    TextField SiteID{this, "SiteID", 10, Refers};
    Int32Field SecurityLvlID{this, "SecurityLvlID", Refers};
    DateField HIREDATE{this, "HIREDATE"};
    Int16Field HIRETYPE{this, "HIRETYPE"};
    TextField GradeID{this, "GradeID", 10, Refers};
    TextField JobTitle{this, "JobTitle", 50};
    TextField Group1_ID{this, "Group1_ID", 10, Refers};
    TextField Group2_ID{this, "Group2_ID", 10, Refers};
    TextField Group3_ID{this, "Group3_ID", 10, Refers};
    TextField Group4_ID{this, "Group4_ID", 10, Refers};
    TextField Group5_ID{this, "Group5_ID", 10, Refers};
    TextField GLGROUPID{this, "GLGROUPID", 10, Refers};
    TextField WorkTypeID{this, "WorkTypeID", 10, Refers};
    TextField ProfileID{this, "ProfileID", 10, Refers};
    Int32Field RATETYPE{this, "RATETYPE"};
    Int32Field ShiftID{this, "ShiftID", Refers};
    TextField Ccy{this, "Ccy", 3, Refers};
    AmountField BasePay{this, "BasePay"};   ///< for a month, a day or an hour, as the rate type says
    AmountField PREVBASE{this, "PREVBASE"}; ///< the base pay before its last change
    AmountField DAILYRATE{this, "DAILYRATE"};
    AmountField HOURLYRATE{this, "HOURLYRATE"};
    AmountField LOSTTIMERATE{this, "LOSTTIMERATE"}; ///< for an hour
    AmountField OVERTIMERATE{this, "OVERTIMERATE"};
    AmountField FIXLOSTTIMERATE{this, "FIXLOSTTIMERATE"}; ///< for a day
    AmountField FIXOVERTIMERATE{this, "FIXOVERTIMERATE"};
    Int16Field Annual_Leave{this, "Annual_Leave"};
    DecimalField MONTHLY_LEAVE_ACC{this, "MONTHLY_LEAVE_ACC", 5, 2};
    AmountField LEAVE_SUBST_AMT{this, "LEAVE_SUBST_AMT"}; ///< paid for a day of leave left
    AmountField LEAVE_RED_AMT{this, "LEAVE_RED_AMT"};     ///< deducted for a day overdrawn
    Int16Field Pmt_Mtd{this, "Pmt_Mtd"};                  ///< the pay method of the base pay
    TextField Pmt_PointID{this, "Pmt_PointID", 10, Refers};
    Int16Field Pmt_PeriodType{this, "Pmt_PeriodType"};       ///< the pay frequency of the base pay
    Int16Field TerminationStatus{this, "TerminationStatus"}; ///< 1 active, 2 resigned
    DateField TERMINATIONDATE{this, "TERMINATIONDATE"};
    TextField TaxID{this, "TaxID", 25};
    Int16Field TAXMTD{this, "TAXMTD"};
    Int16Field TAXBENEFIT_{this, "TAXBENEFIT_"}; ///< 1: the employer bears the tax on the base pay
    DecimalField SPECIALTAXRATE{this, "SPECIALTAXRATE", 5, 2};
    Int16Field TaxGroupID{this, "TaxGroupID", Refers};
    Int16Field Gender{this, "Gender"};
    Int16Field MARITAL_STATUS{this, "MARITAL_STATUS"};
    Int16Field COUPSTATUS{this, "COUPSTATUS"}; ///< 1: a married woman's husband works
    Int16Field Dependant{this, "Dependant"};
    Int16Field EXPATRIATE_{this, "EXPATRIATE_"};
    Int16Field RETIRED_{this, "RETIRED_"};
    Int16Field Probation{this, "Probation"};
    TextField STRING1{this, "STRING1", 50};
    TextField STRING2{this, "STRING2", 50};
    TextField STRING3{this, "STRING3", 50};
    AmountField MONEY1{this, "MONEY1"};
    AmountField MONEY2{this, "MONEY2"};
    AmountField MONEY3{this, "MONEY3"};
    DecimalField PCT1{this, "PCT1", 7, 3};
    DecimalField PCT2{this, "PCT2", 7, 3};
    DateField Date1{this, "Date1"};
    DateField DATE2{this, "DATE2"};
    TextField Remarks{this, "Remarks", 500};
    TextField PICTUREFILE{this, "PICTUREFILE", 255};
    TextField ADDEDBY{this, "ADDEDBY", 12};
    TextField CHANGEDBY{this, "CHANGEDBY", 12, Stamp};
    Int16Field PMT_MTDOS{this, "PMT_MTDOS"};               ///< the pay method of the other salary
    Int16Field PMT_PERIODTYPEOS{this, "PMT_PERIODTYPEOS"}; ///< its pay frequency
    Int16Field OVERTIMECALC{this, "OVERTIMECALC"};
};

inline thread_local PY_Employee EMP;

} // namespace qarmo
