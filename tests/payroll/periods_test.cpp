/*
 * Tests payment periods in their list and form, in direct SQL updates, and in the windows that
 * change the current period. Periods are tied to accounting periods by number, 313 for January
 * 2026 and 314 for February, and payroll created in a period fixes its dates. The fixtures set up
 * the company and name each period after its number, and the tests find rows by that name. Glo
 * holds the current accounting and payment period for all windows, so it has to be set before a
 * window is opened. The last group covers the inventory transfer that follows a change of period.
 */
#include "payroll/payroll.h"
#include "support/company.h"
#include "support/window_test.h"

namespace qarmo {
namespace {

// The description becomes "Pay 1", "Pay 2" and so on, which gives each row a text that a Clerk can
// double-click or choose.
class PaymentPeriods : public WindowTest {
protected:
    PaymentPeriods() {
        givenCompany();
        given("update PY_PmtPeriod set Description = 'Pay ' || PmtID");
    }
};

// Fills in one new period in an order that meets each refusal in turn: the payment date settles
// the accounting period, which bounds the journal date, which the rate depends on.
TEST_F(PaymentPeriods, TieTheirDatesToTheAccountingAndRatePeriods) {
    Clerk clerk{TPYPaymentPeriod};
    clerk.press("Insert");
    clerk.type("Rate ID:", "314");
    EXPECT_EQ(clerk.answer(), "Enter Payment Date first!");
    clerk.type("Payment Date:", "01-01-1990");
    EXPECT_EQ(clerk.answer(), "Period ID not exists!");
    clerk.type("Payment Date:", "07-01-2026");
    clerk.type("Payment Date:", "28-02-2026");
    // 28-02-2026 is already the payment date of another period, and no two may share one.
    EXPECT_EQ(clerk.answer(), "Payment Period Date already exist!");
    clerk.type("Payment Date:", "07-02-2026");
    // The accounting period follows from the payment date; nobody typed it.
    EXPECT_EQ(clerk.text("Period ID:"), "February 2026");
    clerk.type("Journal Date:", "01-03-2026");
    EXPECT_EQ(clerk.answer(), "Choose Journal Date in Period 314");
    clerk.lookUp("Rate ID:");
    // The 1 March refused just before was not kept, so the look-up finds no journal date.
    EXPECT_EQ(clerk.answer(), "Enter Journal Date first!");
    clerk.type("Journal Date:", "09-02-2026");
    clerk.type("Rate ID:", "313");
    clerk.press("OK");
    // Rate 313 does not go with a journal date in February. OK stores nothing and leads back to
    // the field.
    EXPECT_EQ(clerk.focus(), "Rate ID:");
    clerk.lookUp("Rate ID:");
    clerk.press("Select");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Choose payment type!");

    clerk.tick("Daily");
    clerk.type("PMP:DDate", "07-02-2026");
    // Daily is given a date and then unticked. The row read at the end has an empty DDate, so the
    // abandoned date is not stored.
    clerk.tick("Daily", false);
    clerk.tick("Weekly");
    clerk.type("PMP:WDate1", "02-02-2026");
    clerk.type("PMP:WDate2", "02-02-2026");
    // Equal dates are refused as well, and the refused date is dropped, which is why OK then finds
    // a date missing.
    EXPECT_EQ(clerk.answer(), "`From Date` must be earlier than `To Date`");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("must be filled in"));
    clerk.type("PMP:WDate2", "08-02-2026");
    // Both ends count: 2 to 8 February is 7 days.
    EXPECT_THAT(clerk.besideText("PMP:WDate1"), HasSubstr("7 Days"));
    clerk.press("OK");
    // The week ends on 8 February, one day after the payment date. This is a question and not a
    // refusal: after the answer "No" the period is stored with these dates.
    EXPECT_THAT(clerk.answer("No"), StartsWith("`Weekly Date` greater than `Payment Date`."));
    EXPECT_EQ(textOf({"select PeriodID, XRPeriod, WDate2, DDate from PY_PmtPeriod where PmtID = 13"}),
              "314|314|2026-02-08|");
}

TEST_F(PaymentPeriods, AreCheckedOnAChangeToo) {
    given("update PY_PmtPeriod set AnnualBonus1_ = 2, FixAnnualBonus_ = 3 where PmtID = 2");
    Clerk clerk{TPYPaymentPeriod};
    clerk.doubleClick("Pay 2");
    clerk.type("PMP:MDate2", "01-03-2026");
    clerk.press("OK");
    // Period 3 starts on 1 March, so sharing a single day is already an overlap.
    EXPECT_EQ(clerk.answer(), "Monthly Date overlapping with another payment period (3)");
    clerk.type("PMP:MDate2", "27-02-2026");
    clerk.press("OK");
    clerk.doubleClick("Pay 2");
    EXPECT_EQ(clerk.text("Proportional Method By:"), "Day");
    clerk.choose("Period ID:", "January 2026");
    // The payment date of Pay 2 is in February, and the accounting period may not be earlier than
    // that.
    EXPECT_EQ(clerk.answer(), "Period ID must greater than Period of Payment Date");
}

// Once payroll exists the period cannot be deleted, its dates and types are locked, and it can be
// closed only when that payroll is approved.
TEST_F(PaymentPeriods, AreHeldByTheirPayroll) {
    givenEmployee("E1", 5'000'000);
    given("update PY_PmtPeriod set JournalDate = null"); // as when it was paid stand-alone
    createPayroll(1);
    Clerk clerk{TPYPaymentPeriod};
    clerk.press("Delete");
    // The refusal comes after the deletion has been confirmed with "Yes".
    EXPECT_EQ(clerk.answer("Yes"), "This Payment Period have(s) one or more Payroll!");
    clerk.press("Change");
    for (const char* fixed : {"Payment Date:", "Rate ID:", "Monthly", "PMP:MDate1", "PMP:MDate2", "Weekly", "Daily"})
        EXPECT_FALSE(clerk.canUse(fixed)) << fixed;
    clerk.tick("Closed");
    EXPECT_EQ(clerk.answer(), "There are one or more unapprove payroll(s)|Approve it first!");
    // The payroll is approved while the form is open, and ticking Closed again then works, so the
    // check reads the database each time.
    approvePayroll(1);
    clerk.tick("Closed");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select PmtID from PY_PmtPeriod where Closed_ = 1"}), "1");
    EXPECT_FALSE(clerk.canUse("Delete"));
}

// Sends the updates straight to the database, past the form and its disabled fields, to show that
// the rule holds there too. An allowed change stays in place for the rows after it.
TEST_F(PaymentPeriods, WithPayrollKeepTheirDatesRateAndDaysButNothingElse) {
    givenEmployee("E1", 5'000'000);
    createPayroll(1);
    const std::pair<const char*, bool> changes[] = {
        {"PmtDate = '2026-01-30'", false},
        {"PeriodID = 314", false},
        {"JournalDate = '2026-01-30'", false},
        {"XRPeriod = 314", false},
        {"MDate1 = '2026-01-10'", false},
        {"MDate2 = '2026-01-30'", false},
        {"Monthly_ = 0, MDate1 = null, MDate2 = null", false},
        {"Weekly_ = 1, WDate1 = '2026-01-05', WDate2 = '2026-01-11'", false},
        {"BiWeekly_ = 1, BDate1 = '2026-01-05', BDate2 = '2026-01-18'", false},
        {"Daily_ = 1, DDate = '2026-01-05'", false},
        {"JournalDate = JournalDate, MDate1 = MDate1", true},
        {"Description = 'January'", true},
        {"AnnualBonus1_ = 1, AnnualBonusCuttoffDate = '2026-01-31'", true},
        {"Closed_ = 1", false}, // while its payroll waits for approval
        {"Closed_ = 0", true},
    };
    // An empty refusal means that the statement went through, so one comparison covers both
    // outcomes, and the message is printed when it does not match.
    for (const auto& [change, allowed] : changes) {
        const std::string statement = std::string{"update PY_PmtPeriod set "} + change + " where PmtID = 1";
        std::string refusal;
        try {
            given(statement.c_str());
        } catch (const DatabaseError& error) {
            refusal = error.what();
        }
        EXPECT_EQ(refusal.empty(), allowed) << change << ": " << refusal;
    }
    given("update PY_PmtPeriod set PmtDate = '2026-02-27' where PmtID = 2"); // a period without payroll
}

// The form is opened before the payroll exists, so its fields are not locked and the refusal can
// come only from saving.
TEST_F(PaymentPeriods, OpenedBeforePayrollIsCreatedShowTheRefusalAndKeepWhatWasTyped) {
    givenEmployee("E1", 5'000'000);
    Clerk clerk{TPYPaymentPeriod};
    clerk.doubleClick("Pay 2");
    clerk.type("Journal Date:", "27-02-2026");
    clerk.type("Description:", "February");
    createPayroll(2);
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(),
              "Payment period 2 has payroll: its payment date, accounting period, journal date and rate cannot change");
    EXPECT_EQ(clerk.text("Journal Date:") + " " + clerk.text("Description:"), "27-02-2026 February");
    // 28-02-2026 is the journal date already stored. With it typed back, nothing fixed has changed
    // and the description can be saved.
    clerk.type("Journal Date:", "28-02-2026");
    clerk.press("OK");
    EXPECT_EQ(textOf({"select JournalDate, Description from PY_PmtPeriod where PmtID = 2"}), "2026-02-28|February");
}

TEST_F(PaymentPeriods, OpenedBeforePayrollIsCreatedRefuseToMoveTheDaysTheyPay) {
    givenEmployee("E1", 5'000'000);
    Clerk clerk{TPYPaymentPeriod};
    clerk.doubleClick("Pay 1");
    clerk.type("PMP:MDate1", "10-01-2026");
    createPayroll(1);
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Payment period 1 has payroll: the days it pays cannot change");
    // The refused date stays on the form, but after Cancel the row still starts on 1 January.
    EXPECT_EQ(clerk.text("PMP:MDate1"), "10-01-2026");
    clerk.press("Cancel");
    clerk.answer("Yes");
    EXPECT_EQ(textOf({"select MDate1 from PY_PmtPeriod where PmtID = 1"}), "2026-01-01");
}

TEST_F(PaymentPeriods, FollowTheCurrentAccountingPeriod) {
    Glo.CurrentPeriod = january2026;
    Glo.CurrentPmt = 1;
    Clerk clerk{[] { PY_ChangePeriod("PY"); }};
    clerk.choose("Current Period:", "March 2026");
    EXPECT_EQ(clerk.text("Starting Rate ID:"), "314");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Please Choose Payment Period in Accounting Period 315");
    // Pay 1 belongs to January, so only the period in March is offered. Pressing OK without
    // choosing it leaves the window open.
    EXPECT_EQ(clerk.choices("Current Payment Period:"), Lines{"Pay 3"});
    clerk.press("OK");
    clerk.choose("Current Payment Period:", "Pay 3");
    EXPECT_EQ(clerk.text("Monthly:") + clerk.text("Status:"), "01-03-2026Open");
    clerk.press("OK");
    EXPECT_TRUE(clerk.finished());
    EXPECT_EQ(Glo.CurrentPmt.get(), 3);

    // Back to January while the current payment period is still 3, in March. ChangePmtPeriod
    // reports the mismatch at once and resets the payment period to 0.
    Glo.CurrentPeriod = january2026;
    Clerk other{ChangePmtPeriod};
    EXPECT_EQ(other.answer(), "Please Choose Payment Period in Accounting Period 313");
    EXPECT_EQ(Glo.CurrentPmt.get(), 0);
}

// Builds on the base fixture and makes February current, so that January, 313, is the period to be
// transferred.
class InventoryTransfer : public PaymentPeriods {
protected:
    InventoryTransfer() {
        given("update KVPeriod set StartingPeriod = 0");
        Glo.CurrentPeriod = january2026 + 1;
        Glo.CurrentPmt = 2;
    }

    static Lines messagesOfOk() {
        Clerk clerk{[] { PY_ChangePeriod("IN "); }};
        clerk.press("OK");
        Lines messages;
        // Collects the messages until the window closes. answer() returns a message and dismisses
        // it, which lets the window go on to the next, and no message at all gives an empty list.
        while (!clerk.finished())
            messages.push_back(clerk.answer());
        return messages;
    }
    static std::string transferred() { return textOf({"select PeriodID from KVPeriod where INTransferred = 1"}); }
};

TEST_F(InventoryTransfer, HappensOnce) {
    EXPECT_THAT(messagesOfOk(),
                testing::ElementsAre(StartsWith("Automatic"), "Inventory Transfer Balance sequence has completed"));
    EXPECT_EQ(transferred(), "313");
    // The transferred period is marked in INTransferred, and a second run finds nothing to do and
    // says nothing.
    EXPECT_EQ(messagesOfOk(), Lines{});
}

TEST_F(InventoryTransfer, LogsItsRefusals) {
    given("update KVPeriod set AllowINTransfer = 0;"
          "insert into INTransHdr values (1, 313, '2026-01-31', '23:59:59', 1)");
    EXPECT_EQ(messagesOfOk().size(), 3U);
    // Of the three messages two are logged, the recalculation before the transfer.
    EXPECT_EQ(textOf({"select SubMenu from KVExceptionLog order by Sys"}), "Recalculate\nTransfer Balance");
}

TEST_F(InventoryTransfer, StopsAtADatabaseError) {
    // The damage adds up: the second round lacks the table as well as the procedure. In both, the
    // error is the last message and no period is marked as transferred.
    for (const char* damage : {"drop procedure IN_Recalculate", "drop table INTransHdr"}) {
        given(damage);
        EXPECT_THAT(messagesOfOk(), testing::ElementsAre(StartsWith("Automatic"), HasSubstr("does not exist")));
        EXPECT_EQ(transferred(), "");
    }
}

} // namespace
} // namespace qarmo
