#pragma once

#include "platform/window/control.h"
#include "tables/employees/codes.h"

// The captions of the codes that an employee and a payroll share, for drop lists and list columns.
namespace qarmo {

inline const Choices componentKinds{{"Addition", "A"}, {"Deduction", "D"}};

inline const Choices payFrequencies{{"Monthly", PayFrequency::Monthly},
                                    {"Biweekly", PayFrequency::Biweekly},
                                    {"Weekly", PayFrequency::Weekly},
                                    {"Daily", PayFrequency::Daily}};

inline const Choices payMethods{{"Cash only", PayMethod::Cash},
                                {"Bank Transfer Only", PayMethod::BankTransfer},
                                {"Payment Point", PayMethod::PaymentPoint},
                                {"Part Cash, Part Transfer", PayMethod::PartCashPartTransfer},
                                {"Not Paid", PayMethod::NotPaid}};

inline const Choices rateTypes{{"Monthly", RateType::Monthly},
                               {"Daily", RateType::Daily},
                               {"Hourly", RateType::Hourly},
                               {"By the Piece", RateType::ByThePiece}};

inline const Choices taxMethods{{"Tax Exempt", TaxMethod::Exempt},
                                {"Net Tax", TaxMethod::Net},
                                {"Gross Up Tax", TaxMethod::GrossUp},
                                {"Net and Gross Up Tax", TaxMethod::NetAndGrossUp},
                                {"Special Tax", TaxMethod::Special}};

inline const Choices overtimeCalculations{{"Net Overtime", OvertimeCalc::NetOvertime},
                                          {"After Hours Only", OvertimeCalc::AfterHoursOnly}};

} // namespace qarmo
