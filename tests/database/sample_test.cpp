#include "library/sample.h"

#include "platform/access/passwords.h"
#include "support/clerk.h"
#include "support/company.h"

namespace qarmo {
namespace {

using SampleCompany = DatabaseTest;

TEST_F(SampleCompany, AsksForItsPasswordOnceAndPaysEveryMonth) {
    Clerk first{offerSampleCompany};
    first.type("Password:", "rotan 2026");
    first.type("Repeat Password:", "rotan 2026");
    first.press("OK");
    EXPECT_TRUE(Clerk{offerSampleCompany}.finished());
    EXPECT_TRUE(matchesPassword(textOf("select PasswordHash from SEC_User where LoginID = 'BUDI'"), "rotan 2026"));

    for (int month = 1; month <= 12; ++month) {
        createPayroll(month);
        approvePayroll(month);
    }
    given("call PY_BatchPosting(1, 12, 'PAYROLL', 'HQ', 'MAIN')");
    EXPECT_EQ(textOf("select count(*) from PY_Payroll where Posted = 1 and NetPay > 0"), "300");
    EXPECT_EQ(textOf("select count(*) from GLTRDtl join KVEntity on COAID = SystemErrorAcc"), "0");
}

} // namespace
} // namespace qarmo
