#pragma once

namespace qarmo {

enum class PayFrequency { Monthly = 1, Biweekly = 2, Weekly = 3, Daily = 4 };

enum class PayMethod { Cash = 1, BankTransfer = 2, PaymentPoint = 3, PartCashPartTransfer = 4, NotPaid = 5 };

enum class RateType { Monthly = 1, Daily = 2, Hourly = 3, ByThePiece = 4 };

enum class HireType { NewHire = 1, FromOtherBranch = 2, FromOtherCompany = 3 };

/// A payroll's copy of it holds 0 for resigned.
enum class TerminationStatus { Active = 1, Resigned = 2 };

enum class OvertimeCalc { NetOvertime = 1, AfterHoursOnly = 2 };

enum class TaxMethod { Exempt = 0, Net = 1, GrossUp = 2, NetAndGrossUp = 3, Special = 4 };

enum class Gender { Male = 1, Female = 2 };

enum class MaritalStatus { Single = 1, Married = 2 };

/// CashBank_ of a payment line.
enum class PaymentLineKind { Cash = 1, Bank = 2 };

} // namespace qarmo
