#pragma once

namespace qarmo {

enum class ValueFormula {
    FromMaster = 0,
    FactorOfBasePay = 1,
    OvertimeAndLostTime = 2,
    DailyRate = 3,
    LengthOfService = 4,
    LeaveSubstitute = 96,
    AnnualBonus = 97,
    LoanInstalment = 98,
    UserEntry = 99
};

/// WhenFormula of a component.
enum class WeightBasis {
    EveryPayment = 0,
    CompleteAttendance = 1,
    DaysPresent = 2,
    DaysAbsent = 3,
    NormalHours = 4,
    TotalHours = 5,
    Weeks = 6,
    DaysWithMinimumOvertime = 7,
    DaysPresentAndLeave = 8
};

enum class LimitType { Annual = 1, Monthly = 2, Payroll = 3, Absolute = 4 };

/// The line of the annual form that a component goes to.
enum class TaxItem { Natura = 0, Honorarium = 1, InsurancePremium = 2, PensionPremium = 3, None = 4 };

} // namespace qarmo
