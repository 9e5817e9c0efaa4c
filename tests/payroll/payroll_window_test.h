#pragma once

#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {

/// January 2026, approved by ANI and then BUDI. E1 is single and earns 10,000,000, a taxable 50,000 for each of 20
/// days present, less 100,000 that does not lower the tax:
///
///     gross 11,000,000; (11,000,000 - 500,000) x 12 - 54,000,000 = 72,000,000 a year
///     tax (5 % of 60,000,000 + 15 % of 12,000,000) / 12 = 400,000; net 10,500,000
///
/// E2, on 3,000,000, pays no tax: net 3,900,000.
class PayrollWindowTest : public WindowTest {
protected:
    PayrollWindowTest() {
        givenCompany();
        givenTwoApprovers();
        givenComponent("A", 1, "Default_Value = 50000, WhenFormula = 2, Taxable = 1");
        givenComponent("D", 1, "Default_Value = 100000");
        givenEmployee("E1", 10'000'000, "EmpName = 'Wati', OvertimeRate = 60000");
        givenEmployee("E2", 3'000'000, "EmpName = 'Agus'");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
    }

    static void signInAsApprover(const std::string& login) {
        signInAs(login);
        grant("TPYPayroll", {"Change", "Base Pay"});
        grant("FPYPayroll", {"Base Pay", "Tax Amount"});
        grant("TPYApproval", {"Base pay", "Tax Amount"});
    }

    /// E1 is paid by transfer to one account.
    static void givenTransfer() {
        given("update PY_Employee set Pmt_Mtd = 2, Pmt_MtdOS = 2 where EmpID = 'E1'");
        givenPaymentLine("E1");
    }

    static std::string netPays() { return textOf({"select EmpID, NetPay from PY_Payroll order by PmtID, EmpID"}); }

    /// "E1 ANI, E1 BUDI": the approvals given today.
    static std::string approvals() {
        return textOf({"select string_agg(EmpID || ' ' || ApproverID, ', ' order by EmpID, ApproverNo) "
                       "from PY_PayrollApproval where Approved = 1 and ApprovedDate = current_date"});
    }
};

} // namespace qarmo
