// Approvals given on a document that changes afterwards, by whatever path, and changes that leave them standing.
#include "database/routine_test.h"
#include "leave_loans/leave_loans.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

/// What another desk does once ANI has approved the documents.
struct Change {
    const char* name;
    std::string statements;
    /// ANI's approvals that stand afterwards, by kind and document.
    const char* standing;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

const std::string newAccount =
    "update PY_EmpBank set BankID = 'EVIL', BankName = 'Evil bank', BankAccountNo = '666' where EmpID = 'E1';";
const std::string recalculateOne = "call PY_CreatePayrollEmp(1, 'E1', 313, PY_ModeRecalculate());";
const std::string recalculateAll =
    "call py_createpayrollAll('A', 'Z', '2026-01-01', '2026-01-31', 0, PY_ModeRecalculate(), PY_WholeCompany());";

constexpr const char* all = "PY E1, PN E2, PL LV2, PA E2";

const Change changes[] = {
    {"ARecalculationOfOneAfterTheAccountChanged", newAccount + recalculateOne, "PN E2, PL LV2, PA E2"},
    {"ARecalculationOfAllAfterTheAccountChanged", newAccount + recalculateAll, "PN E2, PL LV2, PA E2"},
    {"ARecalculationOfOneThatChangesNothing", recalculateOne, all},
    {"ARecalculationOfAllThatChangesNothing", recalculateAll, all},
    {"AnEditOfAPayrollLine", "update PY_PayrollDtl set ADValue = 30000 where EmpID = 'E1'", "PN E2, PL LV2, PA E2"},
    {"APayrollLineSavedAsItWas", "update PY_PayrollDtl set ADValue = ADValue where EmpID = 'E1'", all},
    {"AnADLineRaised", "update PY_ADPayrollDtl set Amount_ = 150000 where EmpID = 'E2'", "PY E1, PN E2, PL LV2"},
    // From a meal allowance that is not taxed to a director's bonus that is, of the same amount.
    {"AnADLineMovedToAnotherComponent",
     "update PY_Employee set ProfileID = 'P2' where EmpID = 'E2';"
     "call PY_CreateADPYEmpAll('E2', 'E2', '2026-01-01', '2026-01-31', PY_WholeCompany(),"
     "                         PY_ADPayrollModeAddMissing())",
     "PY E1, PN E2, PL LV2"},
    {"LeaveOfOtherRemarks", "update PY_Leave set Remarks = 'Family' where DocNo = 'LV2'", "PY E1, PN E2, PA E2"},
    {"ALoanInTheEmployeesNewCurrency", "update PY_Employee set Ccy = 'USD' where EmpID = 'E2'", "PY E1, PL LV2, PA E2"},
    {"TheEmployeesCurrencySavedAsItWas", "update PY_Employee set Ccy = Ccy where EmpID = 'E2'", all},
};

/// January 2026: E1's payroll, paid to his account 1001 at BANK, and E2's A/D payroll of a meal allowance of 100,000,
/// leave LV2 and loan wait for ANI and then BUDI, in the order of their numbers. ANI approves them all.
class GivenApprovals : public RoutineTest, public testing::WithParamInterface<Change> {
protected:
    GivenApprovals() {
        givenComponent("A", 1, "ADName = 'Meal allowance', ValueFormula = 99");
        givenTwoApprovers();
        givenEmployee("E1", 4'000'000, "Pmt_Mtd = 2, Pmt_MtdOS = 2");
        givenEmployee("E2", 5'000'000);
        given(R"(
            insert into KVCURRENCY (CurrencyID, Description, FormatType, LocalSymbol)
            values ('USD', 'US dollar', 'Standard', '$');
            insert into PY_ADProfile values ('P2', 'Directors', 160, 8, 40, 20);
            insert into PY_ADProfileDtl (ProfileID, AD_, ADNo, ADName, PmtID, Print_, Calculate_, Taxable, ValueFormula)
            select 'P2', 'A', 1, 'Director bonus', PmtID, 1, 1, 1, 99 from PY_PmtPeriod;
            insert into PY_EmpBank (EmpID, BankNo, CashBank_, BankID, BankName, BankAccountNo)
            values ('E1', 1, 2, 'BANK', 'Company bank', '1001');
            call PY_CreatePayrollEmp(1, 313, 'E1');
            insert into PY_ADPayroll (EmpID, PmtID, Ccy) values ('E2', 1, 'IDR');
            insert into PY_ADPayrollDtl (EmpID, ProfileID, PmtID, AD_, ADNo, Amount_)
            values ('E2', 'STD', 1, 'A', 1, 100000);
            call PY_CreateADPayrollApproval('E2', 1);
            insert into PY_Leave (DocNo, EmpID, PeriodID, Transcode, LeaveDate) values ('LV2', 'E2', 313, 2, '2026-01-06');
            call PY_CreateLeaveApproval('E2', 'LV2');
            insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, InterestAmt, Inst_Times,
                                 First_Inst_Date)
            values ('E2', 1, '2026-01-12', 313, 313, 1000000, 0, 2, '2026-02-25');
            call PY_CreateLoanApproval('E2', 1))");
        approveAllAs("ANI");
    }

    static void approveAllAs(const char* login) {
        execute({R"(select PY_PY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?),
                           PY_ADPY_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?),
                           PY_Leave_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 313, ?),
                           PY_Loan_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, ?))",
                 login, login, login, login});
    }

    /// The documents on which a login's approval stands, or without one those that are approved, by kind.
    static std::string approved(const char* login = "") {
        return textOf({R"(
            select coalesce(string_agg(concat_ws(' ', kind, document), ', ' order by kind desc, document), '')
            from (select 'PY' kind, EmpID document, ApproverID, Approved from PY_PayrollApproval union all
                  select 'PA', EmpID, ApproverID, Approved from PY_ADPayrollApproval union all
                  select 'PL', DocNo, ApproverID, Approved from PY_LeaveApproval union all
                  select 'PN', EmpID, ApproverID, Approved from PY_LoanApproval union all
                  select 'PY', EmpID, '', Approved from PY_Payroll union all
                  select 'PA', EmpID, '', Approved from PY_ADPayroll union all
                  select 'PL', DocNo, '', Approved from PY_Leave union all
                  select 'PN', EmpID, '', Approved from PY_Loan) approver
            where Approved = 1 and ApproverID = ?)",
                       login});
    }
};

// BUDI, whose turn comes after ANI's, then approves from a list read afterwards only what ANI's approval still stands
// on; what is invoiced is invoiced in the currency that was approved.
TEST_P(GivenApprovals, StandOnlyWhileWhatTheyApprovedStaysAsItWas) {
    ASSERT_EQ(approved("ANI"), all);
    given(GetParam().statements.c_str());
    EXPECT_EQ(approved("ANI"), GetParam().standing);
    approveAllAs("BUDI");
    EXPECT_EQ(approved(), GetParam().standing);
    EXPECT_EQ(textOf("select string_agg(CurrencyID, ', ') from RPTransHdr"),
              std::string_view{GetParam().standing}.find("PN") == std::string_view::npos ? "" : "IDR");
}

INSTANTIATE_TEST_SUITE_P(, GivenApprovals, testing::ValuesIn(changes),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

/// January 2026: E1's loan of 1,000,000 rupiah, which ANI has approved, waits for BUDI.
class LoanInRupiah : public WindowTest {
protected:
    LoanInRupiah() {
        givenCompany();
        givenTwoApprovers();
        givenEmployee("E1", 4'000'000);
        given(R"(
            insert into KVCURRENCY (CurrencyID, Description, FormatType, LocalSymbol)
            values ('USD', 'US dollar', 'Standard', '$');
            insert into PY_Loan (EmpID, PmtID, TrDate, PeriodID, XRPeriod, LoanAmt, InterestAmt, Inst_Times,
                                 First_Inst_Date)
            values ('E1', 1, '2026-01-10', 313, 313, 1000000, 0, 2, '2026-02-25');
            call PY_CreateLoanApproval('E1', 1);
            select PY_Loan_ApproveAll('HQ', 'HQ', 'MAIN', 'MAIN', 1, 'ANI'))");
        Glo.CurrentPeriod = january2026;
        Glo.CurrentPmt = 1;
    }
};

// The loan's details show its deduction in the employee's currency, in which its approval invoices it.
TEST_F(LoanInRupiah, IsNotApprovedInTheCurrencyThatTheEmployeeTakesAfterTheListWasRead) {
    signInAs("BUDI");
    grant("TPYApprovalLoanLeave");
    Clerk budi{TPYApprovalLoanLeave};
    budi.openTab("Loan");
    EXPECT_EQ(budi.rows().size(), 1);
    given("update PY_Employee set Ccy = 'USD' where EmpID = 'E1'");
    budi.press("Approve All#2");
    EXPECT_EQ(budi.hasMessage() ? budi.answer() : "",
              "1 more row came in after the list was read, and was not approved.");
    EXPECT_EQ(textOf("select string_agg(ApproverID || ' ' || Approved, ', ' order by ApproverID) from PY_LoanApproval"),
              "ANI 0, BUDI 0");
    EXPECT_EQ(textOf("select Approved from PY_Loan"), "0");
    EXPECT_EQ(textOf("select count(*) from RPTransHdr"), "0");
}

} // namespace
} // namespace qarmo
