// Two desks, each on its own connection, change the same row: the later save never writes over what the earlier
// one stored without the user's knowing, nor does a delete take away a row that has changed since it was shown.
#include "attendance/attendance.h"
#include "employees/employees.h"
#include "support/company.h"
#include "support/window_test.h"

#include <functional>

namespace qarmo {
namespace {

class TwoDesks : public WindowTest {
protected:
    // The employee is given before the payment line because that line belongs to E00002. Base pay
    // starts at 4,000,000 with the job title Clerk; the tests count on both values as what each
    // desk first reads.
    TwoDesks() {
        givenCompany();
        givenEmployee("E00002", 4'000'000, "JobTitle = 'Clerk', Pmt_Mtd = 2, Pmt_MtdOS = 2");
        givenPaymentLine("E00002");
    }

    /// The employee's form, open for a change.
    static void change(Clerk& desk) {
        // The row is made current first, since the toolbar's Change acts on the current row. The
        // form keeps what it read on opening, so a test that calls this for both desks before
        // either saves gives them the same starting values.
        desk.selectRow("E00002");
        desk.toolbar(Action::Change);
    }

    // Columns are joined by bars and an empty one leaves nothing after its bar: the row as given,
    // with no address, reads "4000000|200000|Clerk|".
    static std::string employee() {
        return textOf({"select BasePay, DailyRate, JobTitle, AddressEmp from PY_Employee where EmpID = 'E00002'"});
    }
};

TEST_F(TwoDesks, TheLaterChangeOfAColumnIsRefusedWithWhatIsStoredAndStoredOnlyByOkAgain) {
    struct Case {
        // "stored" is the row after the first desk's save and the refused one, "told" the columns
        // named in the refusal, and "overwritten" the row once the second desk has pressed OK
        // again.
        std::string entry, first, second, stored, told, overwritten;
    };
    for (const Case& column : {
             // One typed entry can collide in several columns. The daily rate is a twentieth of
             // the base pay, so 6,000,000 gives 300,000 and 5,500,000 gives 275,000, and the leave
             // amount follows the daily rate. The refusal therefore names three columns for Base
             // Pay, but a single one for Job Title, from which nothing else is worked out.
             Case{"Base Pay:", "6,000,000", "5,500,000", "6000000|300000|Clerk|",
                  "Base Pay is now 6,000,000.00; Daily Rate is now 300,000.00; Subs Leave  Amount (+) is now "
                  "300,000.00",
                  "5500000|275000|Clerk|Jalan Mawar 2"},
             Case{"Job Title:", "Manager", "Supervisor", "4000000|200000|Manager|", "Job Title is now Manager",
                  "4000000|200000|Supervisor|Jalan Mawar 2"},
         }) {
        SCOPED_TRACE(column.entry);
        // The round before has left its own pay, title and address in the row, so each case puts
        // the starting values back before a form reads them.
        given("update PY_Employee set BasePay = 4000000, DailyRate = 200000, JobTitle = 'Clerk', AddressEmp = ''");
        Clerk first{TPYEmployee};
        Clerk second{TPYEmployee};
        // Both forms must be open before either saves. Opened after the first desk's OK, the
        // second form would read the new values and there would be no conflict to refuse.
        change(first);
        change(second);
        first.type(column.entry, column.first);
        first.press("OK");
        second.type(column.entry, column.second);
        // The address is changed at this desk alone. It shows that a refusal covers the whole
        // save: it is not stored with the first OK, though nobody else touched it, and it is
        // stored with the second.
        second.type("Address:", "Jalan Mawar 2");
        second.press("OK");

        EXPECT_EQ(second.answer(), "Another user changed this record meanwhile, so nothing was saved: " + column.told +
                                       ".|What you typed is kept: save again to store it in their place.");
        EXPECT_EQ(employee(), column.stored);
        // The entries still hold the second desk's input after the refusal. An amount typed as
        // 5,500,000 is shown with its decimals, while a title comes back as it was typed.
        EXPECT_EQ(second.text(column.entry) + '/' + second.text("Address:"),
                  (column.entry == "Base Pay:" ? "5,500,000.00" : column.second) + "/Jalan Mawar 2");
        // Nothing is typed between the two presses. Having been told what is stored, the user
        // confirms by OK alone, and this time both the disputed column and the address are
        // written.
        second.press("OK");
        EXPECT_FALSE(second.hasMessage());
        EXPECT_EQ(employee(), column.overwritten);
        first.press("Exit");
        second.press("Exit");
    }
}

TEST_F(TwoDesks, AUserWithoutTheRightToAnAmountIsToldThatItChangedButNotWhatItHolds) {
    // These rates differ from what monthly pay gives, so that choosing Monthly below alters both
    // at this desk. Without a change of its own in a column, the desk would have no conflict
    // there.
    given("update PY_Employee set RateType = 2, DailyRate = 4000000, Leave_Subst_Amt = 0");
    signInAs("CLERK");
    // Change on the employee window lets him save; the second call names no action for
    // FTPYEmployee. Under these grants the refusal must name the amounts without their values,
    // where the test above shows them.
    grant("TPYEmployee", {"Change"});
    grant("FTPYEmployee");
    Clerk desk{TPYEmployee};
    change(desk);
    // Monthly pay gives the rates that he may not see: the daily rate, and the same for a day of leave left.
    desk.choose("Rate Type:", "Monthly");
    // Meanwhile a desk with the right stores a raise.
    given("update PY_Employee set BasePay = 6000000, DailyRate = 300000, Leave_Subst_Amt = 300000");
    // Base pay has also risen to 6,000,000 meanwhile, but this desk did not change it, so the
    // expected answer leaves it out. Only columns changed on both sides are in dispute.
    desk.press("OK");
    EXPECT_EQ(desk.answer(),
              "Another user changed this record meanwhile, so nothing was saved: Daily Rate has changed; "
              "Subs Leave  Amount (+) has changed.|What you typed is kept: save again to store it in "
              "their place.");
    // The row holds the other desk's raise in full: the refused save has put back neither the old
    // base pay nor its own rates.
    EXPECT_EQ(employee(), "6000000|300000|Clerk|");
}

TEST_F(TwoDesks, ChangesOfDifferentColumnsAreBothStoredWhoeverChangedTheRowLast) {
    Clerk first{TPYEmployee};
    Clerk second{TPYEmployee};
    change(first);
    change(second);
    first.type("Job Title:", "Manager");
    first.press("OK");
    // As if the first desk had been another user's.
    given("update PY_Employee set ChangedBy = 'ANI'");
    // This form was read when the title was still Clerk. The save must write the pay without
    // writing that old title back, and must not take the new ChangedBy for a conflict, since a
    // stamp is not something a user typed.
    second.type("Base Pay:", "5,500,000");
    second.press("OK");
    EXPECT_FALSE(second.hasMessage());
    // All three columns show the merge: the pay comes from the second desk, the title from the
    // first, and the stamp is that of the login that saved last, in place of ANI.
    EXPECT_EQ(textOf({"select BasePay, JobTitle, ChangedBy from PY_Employee"}), "5500000|Manager|boss");
    // The second desk's list shows Manager, which was never typed there, so its line is read from
    // the database again after the save and not filled from the form.
    EXPECT_EQ(second.rows(), Lines{"E00002|E00002|Employee E00002|Manager|0|5,500,000.00"});
}

TEST_F(TwoDesks, ALineOfAFormChangedByBothIsRefusedTheSameWay) {
    Clerk first{TPYEmployee};
    Clerk second{TPYEmployee};
    // Both desks go down to the bank line's own form before anything is typed, so both have read
    // the same account number. The loop goes through pointers because the steps must act on these
    // two desks and not on copies.
    for (Clerk* desk : {&first, &second}) {
        change(*desk);
        desk->openTab("Cash & Bank");
        desk->press("Edit");
    }
    first.type("Bank Account No:", "111-FIRST");
    first.press("OK");
    second.type("Bank Account No:", "222-SECOND");
    second.press("OK");
    EXPECT_EQ(second.answer(),
              "Another user changed this record meanwhile, so nothing was saved: Bank Account No is now "
              "111-FIRST.|What you typed is kept: save again to store it in their place.");
    // Checked before the second OK, as only here can a refused save be told from one that stored
    // the number and then complained.
    EXPECT_EQ(textOf({"select BankAccountNo from PY_EmpBank"}), "111-FIRST");
    EXPECT_EQ(second.text("Bank Account No:"), "222-SECOND");
    second.press("OK");
    EXPECT_EQ(textOf({"select BankAccountNo from PY_EmpBank"}), "222-SECOND");
}

TEST_F(TwoDesks, ARowEditedInPlaceByBothIsRefusedTheSameWay) {
    // The table is emptied first, so that the queries below, which have no condition, give the
    // description of this one day.
    given(R"(delete from PY_ExceptionCalendar;
             insert into PY_ExceptionCalendar values ('2026-01-02', 'bridge', 6, 0))");
    Clerk first{TPYExceptionCalendar};
    Clerk second{TPYExceptionCalendar};
    // Each desk opens the cell and types, but neither presses Enter inside the loop. Both edits
    // thus start from "bridge", and the order of the two Enter keys afterwards decides who is
    // refused.
    for (auto [desk, description] : {std::pair{&first, "Bridge day"}, {&second, "Cuti bersama"}}) {
        desk->doubleClick("bridge", "Description");
        desk->typeOnly("", description);
    }
    first.key(Keystroke::Enter);
    second.key(Keystroke::Enter);
    EXPECT_EQ(second.answer(), "Another user changed this record meanwhile, so nothing was saved: Description is now "
                               "Bridge day.|What you typed is kept: save again to store it in their place.");
    EXPECT_EQ(textOf({"select Description from PY_ExceptionCalendar"}), "Bridge day");
    // The cell is still being edited after the refusal, with its text kept, so Enter alone stores
    // it, as OK does on a form.
    second.key(Keystroke::Enter);
    EXPECT_EQ(textOf({"select Description from PY_ExceptionCalendar"}), "Cuti bersama");
    EXPECT_EQ(second.currentRow(), "|02-01-2026|Cuti bersama|6|Saturday");
}

// The first half and the second half of a refused delete's message; the tests put the changed
// columns between them, such as "Account No is now 2002".
constexpr const char* deletedNothing = "Another user changed this record meanwhile, so nothing was deleted: ";
constexpr const char* shownAsNow =
    ".|The list is read again to show it as it is now: delete it again if it should still go.";

TEST_F(TwoDesks, ALineDeletedFromAListThatShowedItBeforeAnotherDeskChangedItIsKept) {
    Clerk first{TPYEmployee};
    Clerk second{TPYEmployee};
    for (Clerk* desk : {&first, &second}) {
        desk->selectRow("E00002");
        desk->press("Employee Bank");
    }
    // The change goes through the second desk's own form, while the first desk's list, read
    // earlier, still shows 1001. That is why the first desk can select "1001" below although the
    // database already holds 2002.
    second.doubleClick("1001");
    second.type("Bank Account No:", "2002");
    second.press("OK");
    first.selectRow("1001");
    first.press("Delete");
    first.answer("Yes");

    EXPECT_EQ(first.answer(), deletedNothing + std::string{"Account No is now 2002"} + shownAsNow);
    EXPECT_EQ(textOf({"select BankAccountNo from PY_EmpBank"}), "2002");
    // The list has been read again and the same line is still current under its new number, so
    // Delete can be pressed again without selecting. Now the list shows what is stored, and the
    // row goes.
    EXPECT_THAT(first.currentRow(), HasSubstr("|2002|"));
    first.press("Delete");
    first.answer("Yes");
    EXPECT_FALSE(first.hasMessage());
    EXPECT_EQ(textOf({"select count(*) from PY_EmpBank"}), "0");
}

/// Each way of deleting, with another user's change stored before the press, or while the question is asked.
TEST_F(TwoDesks, EachWayOfDeletingDeletesARowOnlyWhereItStillHoldsWhatWasRead) {
    using Steps = std::function<void(Clerk&)>;
    // One way of deleting with one change made by somebody else. Each case runs twice, with the
    // change at a different moment, and must end alike both times.
    struct Case {
        const char* way;
        std::function<void()> window;
        /// Makes the row current.
        Steps reach;
        Steps press;
        // The statement the other user runs. It goes straight to the database, so the desk under
        // test gets no notice of it.
        const char* change;
        /// Empty when the row goes.
        std::string told;
        // Reads the column that the change touches. It gives an empty text once the row is
        // deleted, which is how the test tells a deletion from a refusal.
        Sql row;
    };
    // The ways to reach a row are kept apart from the ways to press Delete, so that a case can
    // pair a list, a form's line or a row edited in place with the button, toolbar or key that
    // serves it.
    const Steps bankList = [](Clerk& desk) {
        desk.selectRow("E00002");
        desk.press("Employee Bank");
        desk.selectRow("1001");
    };
    const Steps formLine = [](Clerk& desk) {
        change(desk);
        desk.openTab("Cash & Bank");
        desk.selectRow("1001", "Account No");
    };
    const Steps employee = [](Clerk& desk) { desk.selectRow("E00002"); };
    const Steps day = [](Clerk& desk) { desk.selectRow("bridge"); };
    const Steps button = [](Clerk& desk) { desk.press("Delete"); };
    const Steps toolbar = [](Clerk& desk) { desk.toolbar(Action::Delete); };
    const Steps key = [](Clerk& desk) { desk.key(Keystroke::Delete); };
    const Sql account{"select BankAccountNo from PY_EmpBank"};
    const Sql job{"select JobTitle from PY_Employee"};
    const Sql description{"select Description from PY_ExceptionCalendar"};
    for (const Case& each : {
             // Two cases expect the row to go. In one the other user's statement selects nothing,
             // so the run takes the same path with no change; in the other only the ChangedBy
             // stamp differs, which must not stop a delete.
             Case{"bank list", TPYEmployee, bankList, button, "update PY_EmpBank set BankAccountNo = '2002'",
                  "Account No is now 2002", account},
             Case{"bank list, unchanged", TPYEmployee, bankList, button, "select -- by nobody", "", account},
             Case{"line of a form", TPYEmployee, formLine, button, "update PY_EmpBank set BankAccountNo = '2002'",
                  "Account No is now 2002", account},
             Case{"employee", TPYEmployee, employee, toolbar, "update PY_Employee set JobTitle = 'Manager'",
                  "Job Title is now Manager", job},
             Case{"employee, stamp", TPYEmployee, employee, toolbar, "update PY_Employee set ChangedBy = 'ANI'", "",
                  job},
             Case{"edited in place", TPYExceptionCalendar, day, key,
                  "update PY_ExceptionCalendar set Description = 'Bridge day'", "Description is now Bridge day",
                  description},
         }) {
        // The second moment lies between the question and its Yes. It catches a delete that
        // compares the row when the key is pressed but no longer when the row is really removed.
        for (const bool whileAsked : {false, true}) {
            SCOPED_TRACE(std::string{each.way} + (whileAsked ? ", while asked" : ", before the press"));
            // The run before has deleted the row or left it changed, so each run builds the
            // employee, the payment line and the calendar day anew.
            given(R"(delete from PY_Employee where EmpID = 'E00002'; delete from PY_ExceptionCalendar;
                     insert into PY_ExceptionCalendar values ('2026-01-02', 'bridge', 6, 0))");
            givenEmployee("E00002", 4'000'000, "JobTitle = 'Clerk', Pmt_Mtd = 2, Pmt_MtdOS = 2");
            givenPaymentLine("E00002");
            const std::string before = textOf(each.row);
            Clerk desk{each.window};
            // The desk must have read the row before any change is made; otherwise it would show
            // the new value and rightly delete the row.
            each.reach(desk);
            if (!whileAsked)
                given(each.change);
            each.press(desk);
            if (whileAsked)
                given(each.change);
            desk.answer("Yes");
            if (each.told.empty()) {
                EXPECT_FALSE(desk.hasMessage());
                EXPECT_EQ(textOf(each.row), "");
                continue;
            }
            // Without a message the text "deleted" is compared instead, so a row that was wrongly
            // deleted fails here with a readable difference.
            EXPECT_EQ(desk.hasMessage() ? desk.answer() : "deleted", deletedNothing + each.told + shownAsNow);
            const std::string now = textOf(each.row);
            // Proves that the other user's change really reached the row, as from 1001 to 2002.
            // The line shown must then hold that new value and not the one first read.
            EXPECT_NE(now, before);
            EXPECT_THAT(desk.currentRow(), HasSubstr(now));
        }
    }
}

} // namespace
} // namespace qarmo
