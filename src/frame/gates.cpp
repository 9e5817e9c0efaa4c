#include "frame/gates.h"

#include "platform/values/text.h"

#include <algorithm>
#include <stdexcept>

namespace qarmo {
namespace {

constexpr int slotCount = 32;

const std::vector<std::string_view> maintenance{"Insert", "Change", "Delete"};
const std::vector<std::string_view> paymentPeriods{"Insert", "Change", "Delete", "Post", "Unpost"};

const std::vector<Gate> gates{
    // Organisation
    {"TPYGrade", maintenance},
    {"TPYWorkType", maintenance},
    {"TPYGLGroup", {"Insert", "Change", "Delete", "Account Detail"}, "GLGrouping"},
    {"TPYGLGroupDtl", maintenance},
    {"TPYPaymentPoint", maintenance},
    {"TPYKVEntity", maintenance, "KVEntity"},
    {"TPYSecurityLvl", {"Insert", "Change", "Delete", "CopyUsers"}, "Security Level"},
    {"TPYEmployeeGroup1", maintenance, "TINItemGroup1"},
    {"TPYEmployeeGroup2", maintenance, "TINItemGroup1"},
    {"TPYEmployeeGroup3", maintenance, "TINItemGroup1"},
    {"TPYEmployeeGroup4", maintenance, "TINItemGroup1"},
    {"TPYEmployeeGroup5", maintenance, "TINItemGroup1"},
    {"TPYKVReport", maintenance, "TKVReport"},
    {"FPYSetup"},
    {"TPYSetDefault"},
    {"PY_SetEmpIDAndLeaveDocNo"},
    {"PY_SetEmpDetail"},
    // Payroll run
    {"TPYPaymentPeriod", paymentPeriods, "PaymentPeriod"},
    // Whoever may post or unpost one period from the list may do so for a range.
    {"TPY_BatchPost", paymentPeriods, "PaymentPeriod", "Post"},
    {"TPY_BatchUnPost", paymentPeriods, "PaymentPeriod", "Unpost"},
    {"FPYPaymentPeriod", {"Closed"}},
    {"TPYPayroll", {"Change", "Base Pay", "Print"}},
    {"FPYPayroll", {"Base Pay", "Tax Amount"}},
    {"TPYApproval", {"Base pay", "Tax Amount"}},
    {"FCalculatorPayroll"},
    {"FPYCalculator", {"Basepay"}, "Calculator Payroll"},
    {"FCreatePayroll"},
    {"TPYProcessCreatePayroll"},
    {"TPYProcessRecalPayroll"},
    {"TPYProcessDelPayroll"},
    {"TPYProcessDelADPayroll"},
    // Employees
    {"TPYEmployee", {"Insert", "Change", "Delete", "Change Detail", "Base Pay"}},
    {"FTPYEmployee", {"Base Pay "}},
    {"TPYEmpBank", maintenance},
    {"TPYProcessCreateEmpDtl"},
    {"TPYEmployeeHistory", {"Base Pay"}},
    {"TPYProcessRollingMassCC"},
    {"TPYProcessRollingSheetCC"},
    // Additions and deductions
    {"TPYADName", maintenance, "ADName"},
    {"TPYADProfile", {"Insert", "Change", "Delete", "Insert Detail", "Change Detail", "Delete Detail"}},
    {"FPYADPayroll"},
    {"TPYADPayroll", {"Change"}},
    {"TPYADPayroll2", {"Change"}},
    {"FPYADPayroll2"},
    {"TPYAnnualBonus", {"Change"}},
    {"FPYAnnualBonus", {}, "FPYPayroll"},
    {"TPYProcessADPayroll"},
    {"TPYProcessUEntAnnBonus"},
    {"FPYChangeADPayroll"},
    {"PPYBackPay"},
    {"FPYBackPay"},
    {"PPYUnBackPay"},
    // Time and attendance
    {"TPYDayType", maintenance},
    {"TPYShift", maintenance},
    {"TPYExceptionCalendar1", maintenance},
    {"TPYAttendance", maintenance},
    {"TPYExceptionCalendar"},
    {"TPYProcessChangeShift"},
    {"TPYSummAttendance"},
    // Leave and loans
    {"TPYLeave", maintenance},
    {"TPYLeaveType", maintenance},
    {"TPYLeaveRule", maintenance},
    {"TPYLoan", maintenance},
    {"TPYApprovalLoanLeave"},
    {"PPYGroupLeave"},
    {"PPYMonthlyLeaveAccrual"},
    {"PPYAdjLeaveAccrual"},
    {"PPYAdjLeaveTaken"},
    {"PPYTransferLeaveBalance"},
    {"PPYTransferLoanBalance"},
    // Income tax
    {"TPYTaxSetup", maintenance},
    {"TPYTaxGroup"},
    {"TPYF1721", {"Change"}, "F1721"},
    {"TPYF1721_A1", {"Change", "Print"}, "Form 1721-A1"},
    {"TPYF1721_B", {"Change", "Print"}},
    {"TPYProcessF1721A1"},
    {"TPYProcessRecalF1721A1"},
    {"TPYProcessRecalF1721"},
    {"TPYProcessDelForm"},
    // Pickers
    {"SelectPYTaxSetup", maintenance},
    {"SelectPYEmpGroup1", maintenance, "TINItemGroup1"},
    {"SelectPYEmpGroup2", maintenance, "TINItemGroup1"},
    {"SelectPYEmpGroup3", maintenance, "TINItemGroup1"},
    {"SelectPYEmpGroup4", maintenance, "TINItemGroup1"},
    {"SelectPYEmpGroup5", maintenance, "TINItemGroup1"},
    {"SelectPYADProfile"},
};

} // namespace

const Gate* Gate::of(std::string_view procedure) {
    const auto found = std::ranges::find(gates, procedure, &Gate::procedure);
    return found == gates.end() ? nullptr : &*found;
}

std::span<const Gate> Gate::all() {
    return gates;
}

std::string Gate::rightsList() const {
    std::string list = "Access";
    for (const std::string_view right : rights)
        list.append("|").append(right);
    return list.append(slotCount - 1 - rights.size(), '|');
}

int Gate::slot(std::string_view right) const {
    if (right == "Access")
        return 1;
    const auto found = std::ranges::find(rights, trimmedRight(right), trimmedRight);
    return found == rights.end() ? 0 : static_cast<int>(found - rights.begin()) + 2;
}

bool Gate::grants(Rights held, std::string_view right) const {
    const int number = slot(right);
    if (number == 0)
        throw std::logic_error{std::string{procedure} + " has no right " + std::string{right}};
    return (held >> (number - 1) & 1U) != 0;
}

bool Gate::opens(Rights held) const {
    return grants(held, "Access") && (opensWith.empty() || grants(held, opensWith));
}

bool Gate::admits(Rights held) const {
    if (opens(held))
        return true;
    ds_KitMessage("AccessRestricted");
    return false;
}

bool mayOpen(std::string_view procedure) {
    const Gate* gate = Gate::of(procedure);
    return !gate || gate->admits(ds_Allowed(gate->key()));
}

void registerGates() {
    for (const Gate& gate : gates)
        ds_SetAccess(gate.key(), gate.rightsList());
}

} // namespace qarmo
