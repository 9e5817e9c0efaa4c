/*
 * Uses the grade list and its form to check behaviour of lists and forms in general: saving,
 * refusing, sorting, searching, rights and picking from long lists. The fixture replaces the
 * table's content with two grades, so whole lists can be compared exactly. Tests act through a
 * Clerk, and some change the database behind its back with given to see how an open window copes.
 * The picker tests fill PY_WorkType instead, with 1000 rows, more than one page holds.
 */
#include "organisation/organisation.h"
#include "pickers/pickers.h"
#include "support/window_test.h"
#include "tables/organisation/PY_WorkType.h"

namespace qarmo {
namespace {

class Grades : public WindowTest {
protected:
    // The small m in manager is deliberate test data: it shows whether sorting heeds case.
    Grades() { given("delete from PY_Grade; insert into PY_Grade values ('A', 'Staff'), ('B', 'manager')"); }
    static std::string stored() { return textOf({"select * from PY_Grade order by 1"}); }
};

TEST_F(Grades, AreInsertedChangedAndDeleted) {
    Clerk clerk{TPYGrade};
    clerk.key(Keystroke::Insert);
    EXPECT_EQ(clerk.title(), "Record Will Be Added  (New)");
    clerk.type("Grade ID:", "AB");
    // The accent, quotes and percent sign have to come back unchanged from both the list and the
    // table.
    clerk.typeOnly("Description:", "Zé's 100% \"own\"");
    clerk.press("OK");
    EXPECT_EQ(clerk.currentRow(), "AB|Zé's 100% \"own\"");

    clerk.doubleClick("Staff");
    EXPECT_EQ(clerk.title(), "Record Will Be Changed  (Staff)");
    // The key is fixed once the row exists; the description alone can be changed.
    EXPECT_FALSE(clerk.canUse("Grade ID:"));
    clerk.typeOnly("Description:", "Clerk");
    clerk.key(Keystroke::Enter);

    // Deleting asks first. No leaves B in place, so the second attempt from the toolbar still
    // finds it, and Yes removes it.
    clerk.selectRow("B");
    clerk.key(Keystroke::Delete);
    clerk.answer("No");
    clerk.toolbar(Action::Delete);
    clerk.answer("Yes");
    EXPECT_EQ(clerk.rows(), (Lines{"A|Clerk", "AB|Zé's 100% \"own\""}));
    EXPECT_EQ(stored(), "A|Clerk\nAB|Zé's 100% \"own\"");
}

// The form is opened without its list and refuses twice, first for a missing key and then for a
// repeated one. Leaving with typed text asks for confirmation: No returns to the form with the
// text intact, Yes ends it as cancelled with nothing stored.
TEST_F(Grades, ARefusedFormKeepsWhatWasTyped) {
    Clerk clerk{FPYGrade, Request::Insert};
    clerk.type("Description:", "Twin");
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Grade ID must be filled in.");
    EXPECT_EQ(clerk.focus(), "Grade ID:");
    clerk.type("Grade ID:", "A");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), StartsWith("A record with this key already exists."));
    clerk.key(Keystroke::Escape);
    clerk.answer("No");
    EXPECT_EQ(clerk.text("Description:"), "Twin");
    clerk.closeWindow();
    clerk.answer("Yes");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
    EXPECT_EQ(stored(), "A|Staff\nB|manager");
}

TEST_F(Grades, ARowThatVanishedIsNotSavedInSilence) {
    Clerk clerk{TPYGrade};
    clerk.toolbar(Action::Change);
    // The row goes while its form is open, so the update finds nothing to change. Without a
    // message the clerk would take the change for saved.
    given("delete from PY_Grade where GradeID = 'A'");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("no longer there"));
}

TEST_F(Grades, AreSortedAndSearched) {
    given("insert into PY_Grade values ('C', '100% Élan'), ('D', '100 days'), ('E', 'Élan')");
    Clerk clerk{TPYGrade};
    clerk.choose("Sort By:", "Description");
    clerk.press("Click again for reverse sorting,\r\nwithout changing the sort by.");
    // The order is ascending here: manager comes before Staff because case is ignored, and Élan
    // comes after both.
    EXPECT_EQ(clerk.rows(), (Lines{"D|100 days", "C|100% Élan", "B|manager", "A|Staff", "E|Élan"}));
    clerk.clickHeader("Description");
    EXPECT_EQ(clerk.currentRow(), "E|Élan");

    // The percent sign is taken literally, since as a wildcard "100%" would also find "100 days".
    // Lower-case "él" finds Élan, so case is ignored for accented letters too, and a lone quote
    // finds nothing without upsetting the query.
    for (const auto& [typed, found] : {std::pair{"100%", Lines{"C|100% Élan"}}, {"él", {"E|Élan"}}, {"'", {}}}) {
        clerk.type("Search:", typed);
        EXPECT_EQ(clerk.rows(), found) << typed;
    }
    clerk.press("Clear Locator");
    EXPECT_EQ(clerk.rows().size(), 5U);
}

TEST_F(Grades, TheHistoryKeyRepeatsTheLastSavedValue) {
    Clerk clerk{TPYGrade};
    clerk.doubleClick("manager");
    // Saving the row unchanged is enough for its description to be remembered for the next new
    // record.
    clerk.press("OK");
    clerk.toolbar(Action::Insert);
    clerk.type("Grade ID:", "C");
    clerk.key(Keystroke::History);
    EXPECT_EQ(clerk.text("Description:"), "manager");
}

TEST_F(Grades, ViewingChangesNothing) {
    Clerk clerk{TPYGrade};
    clerk.toolbar(Action::View);
    EXPECT_EQ(clerk.title(), "View Record");
    EXPECT_FALSE(clerk.canUse("Description:"));
    // Nothing can have been typed, so Escape returns to the list without a question.
    clerk.key(Keystroke::Escape);
    EXPECT_EQ(clerk.title(), "Grade");
}

TEST_F(Grades, NoActionIsReachedWithoutItsRightAndEachRefusalNamesIt) {
    signInAs("ani");
    {
        Clerk refused{TPYGrade};
        EXPECT_THAT(refused.answer(), HasSubstr("no access"));
        EXPECT_EQ(refused.response(), Response::Cancelled);
    }
    // Granting the window by itself lets it open but gives no right to any action.
    grant("TPYGrade");
    Clerk clerk{TPYGrade};
    const std::vector<std::pair<std::function<void()>, std::string>> attempts{
        {[&] { clerk.key(Keystroke::Insert); }, "Insert"},
        {[&] { clerk.key(Keystroke::Delete); }, "Delete"},
        {[&] { clerk.key(Keystroke::Enter); }, "Change"},
        {[&] { clerk.doubleClick("A"); }, "Change"},
        {[&] { clerk.toolbar(Action::Insert); }, "Insert"},
        {[&] { clerk.toolbar(Action::Change); }, "Change"},
        {[&] { clerk.toolbar(Action::Delete); }, "Delete"},
        // Viewing takes the right that opens the form for a change.
        {[&] { clerk.toolbar(Action::View); }, "Change"},
    };
    for (const Action action : {Action::Insert, Action::Change, Action::Delete, Action::View})
        EXPECT_FALSE(clerk.offers(action));
    // Keys and double clicks reach an action without its button, so each route has to be refused
    // by itself, name the missing right and leave the list in front. The two grades must still be
    // there afterwards.
    for (const auto& [attempt, lacking] : attempts) {
        attempt();
        // The host names the window by its menu item.
        EXPECT_THAT(clerk.answer(), HasSubstr(" (TPYGrade).|A supervisor can grant you its right " + lacking +
                                              " in Users and Rights."));
        EXPECT_EQ(clerk.title(), "Grade");
    }
    EXPECT_EQ(textOf({"select string_agg(GradeID, ',' order by 1) from PY_Grade"}), "A,B");

    grant("TPYGrade", {"Delete"});
    // An open window keeps the rights it has read; they are read again when it is activated.
    EXPECT_FALSE(clerk.offers(Action::Delete));
    clerk.activate();
    EXPECT_TRUE(clerk.offers(Action::Delete));
    EXPECT_FALSE(clerk.offers(Action::Insert));
}

TEST_F(Grades, ThePickerOpensOnThePresetRowOfALongList) {
    // The numbers are padded to four digits, so the order of the text is the order of the numbers,
    // and W0700 lies well beyond the first page of 200.
    given("delete from PY_WorkType;"
          "insert into PY_WorkType select 'W' || to_char(n, 'FM0000'), 'Type ' || n from generate_series(1, 1000) n");
    // Declared before the clerks because pick writes to it by reference when the picker returns.
    std::string chosen;
    const auto pick = [&] {
        WRT.WorktypeID = "W0700";
        SelectPYWorkType();
        chosen = WRT.WorktypeID.get() + '/' + WRT.Description.get();
    };
    Clerk clerk{pick, Request::Select};
    EXPECT_EQ(clerk.currentRow(), "W0700|Type 700");
    clerk.toolbar(Action::Last);
    clerk.key(Keystroke::Enter);
    EXPECT_EQ(clerk.response(), Response::Completed);
    EXPECT_EQ(chosen, "W1000/Type 1000");

    Clerk other{pick, Request::Select};
    other.press("Exit");
    EXPECT_EQ(other.response(), Response::Cancelled);
    // After Exit the caller finds its preset code and an empty description, with nothing left of
    // W1000 from the earlier pick.
    EXPECT_EQ(chosen, "W0700/");
}

TEST_F(Grades, TheLastPageOfALongListKeepsItsOrder) {
    // Half the rows tie on the sorted column; ties go by the key, whichever way the column is sorted.
    given("delete from PY_WorkType; insert into PY_WorkType "
          "select 'W' || to_char(n, 'FM0000'), 'Type ' || n % 2 from generate_series(1, 1000) n");
    Clerk clerk{SelectPYWorkType, Request::Select};
    // Gives the page's size, its first and last rows and the current row, which has to be the last
    // one.
    const auto lastPage = [&] {
        clerk.toolbar(Action::Last);
        const Lines page = clerk.rows();
        return std::to_string(page.size()) + " " + page.front() + " " + page.back() + " " + clerk.currentRow();
    };
    clerk.clickHeader("Description");
    // Ascending, the 500 odd numbers with Type 1 come last. The final 200 of them run from 601 to
    // 999.
    EXPECT_EQ(lastPage(), "200 W0601|Type 1 W0999|Type 1 W0999|Type 1");
    clerk.clickHeader("Description");
    // Descending, the even numbers with Type 0 come last but still rise by key, so the page runs
    // from 602 to 1000.
    EXPECT_EQ(lastPage(), "200 W0602|Type 0 W1000|Type 0 W1000|Type 0");
}

} // namespace
} // namespace qarmo
