#pragma once

// The codes that a call passes to a routine to say which kind of document it means, which way the routine is to work,
// or which of its figures it answers, and those by which a routine says where it failed.
// database/routines/00_shared/05_codes.sql names each for the routines, but for the steps of an approval.
namespace qarmo {

/// The kind of document that an approval set's rules are for (KVAPPROVALSETDTL.Kind), and the first argument of the
/// approval routines.
struct ApprovalCode {
    static constexpr const char* Payroll = "PY";
    static constexpr const char* ADPayroll = "PA";
    static constexpr const char* Leave = "PL";
    static constexpr const char* Loan = "PN";
};

/// The step of an approval in which a kind's routine met an error: the error code, of a class of our own, under which
/// it raises the error again (database/routines/approval/05_steps.sql).
struct ApprovalStep {
    static constexpr const char* Refusal = "QA001";
    static constexpr const char* Set = "QA002";
    static constexpr const char* Order = "QA003";
    static constexpr const char* FollowUp = "QA004";
    static constexpr const char* Recalculation = "QA005";
};

/// A refusal of the database that a window words as its own: the error code, of a class of our own, under which the
/// rule's one home raises it.
struct Refusal {
    /// A payment period closes only when every payroll of it is approved
    /// (database/routines/payroll/96_period_guards.sql).
    static constexpr const char* UnapprovedPayroll = "QP001";
};

/// PY_CreatePayrollEmp, py_createpayrollAll and the annual forms: create afresh, or recalculate what there is and keep
/// what the clerk has typed.
enum class Mode { Create = 0, Recalculate = 1 };

/// The same choice for A/D payroll (PY_CreateADPYEmpAll): reset the entered amounts, or keep them and add the lines
/// that are missing.
enum class ADPayrollMode { Reset = 0, AddMissing = 1 };

/// PY_LoanAllowedapproved: only count the approved payrolls of the loan's schedule, or first recalculate the payrolls
/// that an approval change of the loan touches.
enum class LoanCall { CountApprovedPayrolls = 0, Recalculate = 1 };

/// The figure of a span of leave that PY_LostTimeLeave answers.
enum class LeaveFigure { ProposedDays = 0, LostHours = 1, LeaveDays = 2 };

/// The clock time of a working day whose date PY_checkdate finds.
enum class Moment { Start = 1, BreakStart = 2, BreakEnd = 3, End = 4 };

} // namespace qarmo
