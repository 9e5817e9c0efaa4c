/*
 * Drives dialogs and lists through a Clerk, which types, presses and reads back what the window
 * shows, and checks which events follow and in what order. The fixture stocks a small table, wraps
 * a test's controls in a dialog and gathers in `seen` what the handlers note, so a test can
 * compare the screen, the bound fields and the log. The middle tests break the database under an
 * open window: a failing statement, a lost connection, a commit whose outcome is not yet known.
 * The others cover pickers and lists, down to rows edited in place.
 */
#include "frame/dialog.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "pickers/pickers.h"
#include "platform/database/unknown_commits.h"
#include "support/relay.h"
#include "support/window_test.h"
#include "tables/organisation/PY_WorkType.h"

#include <chrono>

namespace qarmo {
namespace {

class Events : public WindowTest {
protected:
    Events() {
        // The tests below count on exactly these two rows: F is a code that exists already, while
        // C, S and Z are free.
        given("delete from PY_WorkType; insert into PY_WorkType values ('F', 'Full time'), ('P', 'Part time')");
    }

    // The content is a function, called only when the returned procedure runs, so the controls are
    // built then and not when the test calls dialogOf. Handlers capture a test's locals by
    // reference, so those locals must be declared before the Clerk.
    std::function<void()> dialogOf(std::function<Controls()> content) {
        return [this, content] {
            // The && keeps "ok" out of `seen` unless acceptAll() lets every field pass, so an "ok"
            // in the log means that the final pass succeeded.
            runDialog("Test",
                      {.content = content(), .ok = [this] { return Window::current().acceptAll() && note("ok"); }});
        };
    }
    // The result is true so that a call can end the && chain of the OK handler.
    bool note(const std::string& event) {
        seen.push_back(event);
        return true;
    }

    Lines seen;
    TextField code{10};
    Int16Field days;
    DateField date;
};

TEST_F(Events, BadInputIsRefusedInItsFieldAndStopsThePress) {
    Clerk clerk{dialogOf([&] { return Controls{entry("Date:", date), entry("Days:", days)}; })};
    // typeOnly leaves the text pending in the field, so it is the press of OK that has it checked;
    // type also completes the entry, and its refusal can be answered at once.
    clerk.typeOnly("Date:", "30-02-2026");
    clerk.press("OK");
    EXPECT_THAT(clerk.answer(), HasSubstr("is not a date"));
    EXPECT_EQ(clerk.text("Date:"), "30-02-2026");
    // The day is read first and the century is filled in: 1/3/26 becomes 1 March 2026.
    clerk.type("Date:", "1/3/26");
    EXPECT_EQ(clerk.text("Date:"), "01-03-2026");
    // A signed 16-bit number ends at 32767, so 40000 is refused before any rule is needed.
    clerk.type("Days:", "40000");
    EXPECT_THAT(clerk.answer(), HasSubstr("too large"));
    clerk.press("Cancel");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
    EXPECT_EQ(seen, Lines{});
}

TEST_F(Events, ARuleRefusesAValueInTheNameOfItsFieldAndKeepsWhatWasTyped) {
    Int16Field workDays;
    // The limit is passed as a function and read at each check, so the refusal quotes Work Days as
    // it stands then: 20 at first, 18 later. The ampersand of the prompt appears neither in the
    // refusal nor in the name by which the clerk finds the field.
    Clerk clerk{dialogOf([&] {
        return Controls{entry("Work Days:", workDays),
                        entry("&Days Present:", days)
                            .rule(notNegative())
                            .rule(noMoreThan("Work Days", [&] { return workDays.get(); })),
                        entry("Date:", date)};
    })};
    clerk.type("Work Days:", "20");
    const std::pair<const char*, const char*> refused[] = {
        {"-5", "Days Present cannot be negative."},
        {"99", "Days Present cannot be more than Work Days (20)."},
    };
    for (const auto& [typed, refusal] : refused) {
        clerk.type("Days Present:", typed);
        EXPECT_EQ(clerk.answer(), refusal);
        // The window and the field part ways on a refusal: after 99 the entry still shows "99"
        // while `days` keeps its 0, giving "99|0".
        EXPECT_EQ(clerk.text("Days Present:") + "|" + days.value().text(), std::string{typed} + "|0");
        EXPECT_EQ(clerk.focus(), "Days Present:");
    }
    clerk.type("Days Present:", "20");
    clerk.type("Date:", "01-01-0001");
    EXPECT_EQ(clerk.answer(), "Date: \"01-01-0001\" lies before 1801, the earliest year that a date can hold.");
    EXPECT_EQ(clerk.text("Date:"), "01-01-0001");
    clerk.type("Date:", "");
    clerk.type("Work Days:", "18"); // what was accepted may break the rule later
    // Days Present was accepted as 20 against a limit of 20. The press runs its rules again, 20 is
    // now more than 18, and the dialog stays open without noting "ok".
    clerk.press("OK");
    EXPECT_EQ(clerk.answer(), "Days Present cannot be more than Work Days (18).");
    EXPECT_EQ(clerk.focus(), "Days Present:");
    clerk.type("Days Present:", "18");
    clerk.press("OK");
    EXPECT_EQ(seen, Lines{"ok"});
}

TEST_F(Events, AcceptsPostedEventsAndTheFinalPassComeInOrder) {
    Clerk clerk{dialogOf([&] {
        const Control first = entry("Code:", code).onAccept([&] {
            // The event posted here waits until this handler is done, even though a message opens
            // and closes in between: "code" is noted before "days".
            control(days).postAccepted();
            message("Nested");
            note("code");
        });
        const Control second = entry("Days:", days).onSelected([&] { note("selected"); }).onEveryAccept([&] {
            note(Window::current().acceptingAll() ? "days in pass" : "days");
            // Moving the focus during the pass stops it. With `days` at 0 the first press notes
            // "days in pass" and then "selected", but no "ok"; once 2 is typed, the second press
            // goes through.
            if (Window::current().acceptingAll() && days == 0)
                control(days).focus();
        });
        return Controls{sheet({tab("One", {first}), tab("Two", {second})})};
    })};
    // The Tab leaves no trace in `seen`: "code" stands there once, from the typing that follows.
    clerk.key(Keystroke::Tab);
    clerk.type("Code:", "X");
    clerk.answer();
    clerk.press("OK");
    EXPECT_EQ(clerk.focus(), "Days:");
    clerk.typeOnly("Days:", "2");
    clerk.press("OK");
    EXPECT_EQ(seen, (Lines{"code", "days", "days in pass", "selected", "days", "days in pass", "ok"}));
}

TEST_F(Events, ALookupOpensItsPickerOnlyForAnUnknownCode) {
    Clerk clerk{dialogOf([&] {
        return Controls{lookupEntry("Type:", code, {WRT.WorktypeID, SelectPYWorkType, &WRT.Description})};
    })};
    clerk.type("Type:", "F");
    EXPECT_EQ(clerk.besideText("Type:"), "Full time");
    clerk.type("Type:", "Z");
    clerk.press("Exit");
    // Leaving the picker without a choice keeps the unknown code and the focus, with no
    // description beside it, so the three texts join to "Type:Z".
    EXPECT_EQ(clerk.focus() + clerk.text("Type:") + clerk.besideText("Type:"), "Type:Z");
    clerk.key(Keystroke::Lookup);
    clerk.doubleClick("P");
    EXPECT_EQ(clerk.besideText("Type:"), "Part time");
}

TEST_F(Events, ADatabaseErrorAbandonsTheProcedureAsCancelled) {
    Clerk clerk{dialogOf([] {
        return Controls{button("Fail", [] {
            // The picker returns here once Select is pressed, and only then does the failing
            // statement run, in the handler of the dialog itself. Its error therefore ends the
            // dialog, not the picker.
            callWith(Request::Select, SelectPYWorkType);
            execute({"select 1 / 0"});
        })};
    })};
    clerk.press("Fail");
    clerk.press("Select");
    EXPECT_EQ(clerk.beeps(), 1);
    EXPECT_EQ(clerk.answer(), "Error - Test division by zero");
    EXPECT_EQ(clerk.response(), Response::Cancelled);
}

// What an event stored is told when the server goes away after a window that the event opened (a message) has closed,
// however many outages went before on the same thread.
TEST_F(Events, AnOutageTellsWhatTheEventStoredBeforeAMessageAfterEarlierOutages) {
    // The session ends itself, so this very statement is the one that finds the connection gone.
    const auto loseTheConnection = [] { execute({"select pg_terminate_backend(pg_backend_pid())"}); };
    Clerk clerk{dialogOf([&] {
        return Controls{button("Store",
                               [&] {
                                   Transaction transaction;
                                   execute({"insert into PY_WorkType values ('C', 'Casual')"});
                                   // The text given to commit is what the later message names as
                                   // saved, so it has to outlive the window that plainMessage
                                   // opens and closes.
                                   transaction.commit({.stored = "the work type C"});
                                   plainMessage("Stored.");
                                   loseTheConnection();
                               }),
                        button("Lose", loseTheConnection)};
    })};
    // One clerk serves all rounds, so the outages add up: none, then one, then three before the
    // last Store.
    for (const int earlier : {0, 1, 2}) {
        SCOPED_TRACE(std::to_string(earlier) + " outages before");
        for (int outage = 0; outage < earlier; ++outage) {
            clerk.press("Lose");
            EXPECT_THAT(clerk.answer(), StartsWith("The database server cannot be reached, so this was not done."));
        }
        clerk.press("Store");
        EXPECT_EQ(clerk.answer(), "Stored.");
        EXPECT_THAT(clerk.answer(),
                    testing::AllOf(StartsWith("The database server cannot be reached, so this was done only in "
                                              "part."),
                                   HasSubstr("Saved before the server went away: the work type C.")));
        EXPECT_EQ(textOf("select Description from PY_WorkType where WorktypeID = 'C'"), "Casual");
        // Takes the row away again, so that the next round can store C anew.
        given("delete from PY_WorkType where WorktypeID = 'C'");
    }
}

// The line to the server goes dead just after each commit is sent, while the server still commits: what became of each
// is asked by whoever watches the server, never at an input to the window, and the window tells each once it is known.
TEST_F(Events, CommitsNotYetKnownAreAskedBesideTheWindowAndEachIsTold) {
    const std::string direct = databaseInUse();
    Relay relay{direct};
    useDatabase(relay.conninfo());
    // Connects past the relay, so the lock taken below is still held when the relay cuts the
    // window's line.
    Connection holder{direct};
    // A deferred constraint trigger runs at commit, so each commit that stores a work type waits
    // for advisory lock 1. The holder's session keeps that lock until the test releases it, which
    // leaves the outcome open for as long as the test needs.
    holder.runScript(R"(
        create function wait_at_barrier() returns trigger language plpgsql as
            'begin perform pg_advisory_xact_lock(1); return null; end';
        create constraint trigger barrier after insert on PY_WorkType deferrable initially deferred
            for each row execute function wait_at_barrier();
        select pg_advisory_lock(1))");
    Clerk clerk{dialogOf([&] {
        return Controls{entry("Code:", code), button("Store", [&] {
                            Transaction transaction;
                            execute({"insert into PY_WorkType values (?, 'Casual')", code});
                            transaction.commit({.stored = "the work type " + code.get()});
                        })};
    })};
    for (const char* stored : {"C", "D"}) {
        clerk.type("Code:", stored);
        // Has to be set before the press, because the commit is sent during it.
        relay.endOnceACommitIsSent();
        clerk.press("Store");
        EXPECT_THAT(clerk.answer(), StartsWith(std::string{"The database server cannot be reached, and it is not yet "
                                                           "known whether this was saved: the work type "} +
                                               stored + "."));
    }
    // Both commits are still waiting at the lock here, so an input that asked the server about
    // them would be held up or bring a message.
    const auto typing = std::chrono::steady_clock::now();
    for (const char* typed : {"E", "F", "G"})
        clerk.type("Code:", typed);
    EXPECT_LT(std::chrono::steady_clock::now() - typing, std::chrono::seconds{1});
    EXPECT_FALSE(clerk.hasMessage());

    holder.runScript("select pg_advisory_unlock(1)");
    relay.awaitTheServer();
    Connection watching{relay.conninfo()};
    // Asking is done on a connection of its own; the window learns the answers only when it next
    // waits, and tells them in the order of the commits.
    askAboutUnknownCommits(watching);
    clerk.wait();
    for (const char* stored : {"C", "D"})
        EXPECT_EQ(clerk.answer(), std::string{"The database server is back, and what was not known was saved: the work "
                                              "type "} +
                                      stored + ".|Do not enter it again.");
    // A second round of asking brings nothing, since each outcome is told once.
    askAboutUnknownCommits(watching);
    clerk.activate();
    EXPECT_FALSE(clerk.hasMessage());
    EXPECT_EQ(textOf("select WorktypeID from PY_WorkType where Description = 'Casual' order by 1"), "C\nD");
}

TEST_F(Events, EscapeAndTheCloseBoxObeyADisabledCancel) {
    // The dialog puts its own buttons after the content, so the last control is Cancel.
    Clerk clerk{
        dialogOf([] { return Controls{button("Lock", [] { Window::current().controls().back().disable(); })}; })};
    clerk.press("Lock");
    clerk.key(Keystroke::Escape);
    clerk.closeWindow();
    EXPECT_FALSE(clerk.finished());
}

TEST_F(Events, AnAbandonedPickerLeavesItsCallersBufferAsItWas) {
    struct FailingPicker : ListWindow {
        FailingPicker() : ListWindow{"Failing", {.table = WRT, .columns = {{"ID", WRT.WorktypeID}}}} {
            setContent({.buttons = {button("Fail", [] { execute({"select 1 / 0"}); })}});
        }
    };
    Clerk clerk{[&] {
        WRT.fetch("P");
        // The error inside the picker ends only the picker: this call returns and the note below
        // still runs. The buffer has to be P's again by then, although the picker stood on F.
        callWith(Request::Select, [] { runWindow<FailingPicker>("Test"); });
        note(WRT.Description);
    }};
    clerk.selectRow("F");
    clerk.press("Fail");
    clerk.answer();
    EXPECT_EQ(seen, Lines{"Part time"});
}

TEST_F(Events, ARefreshLeavesTheHighlightOnItsRow) {
    Clerk clerk{SelectPYWorkType};
    clerk.selectRow("P");
    // C comes before P by ID, so a highlight kept by row number could end up on another row.
    given("insert into PY_WorkType values ('C', 'Casual')");
    clerk.send({.kind = Input::Kind::Refresh});
    EXPECT_EQ(clerk.currentRow(), "P|Part time");
}

TEST_F(Events, RowsAreEditedInPlace) {
    Clerk clerk{[] {
        runList("Test", "In place",
                {.table = WRT,
                 .columns = {Column{"ID", WRT.WorktypeID}.editable(), Column{"Description", WRT.Description}.editable(
                                                                          [] { return WRT.Description != "bad"; })}});
    }};
    // The new row first repeats the ID F and is refused when it is stored. It stays in editing, so
    // going back one cell and typing C is enough to save it with the description already typed.
    clerk.key(Keystroke::Insert);
    clerk.typeCell("F");
    clerk.typeCell("Casual");
    EXPECT_THAT(clerk.answer(), HasSubstr("already exists"));
    clerk.key(Keystroke::BackTab);
    clerk.typeOnly("", "C");
    clerk.key(Keystroke::Enter);
    EXPECT_EQ(clerk.currentRow(), "C|Casual");

    clerk.doubleClick("P", "Description");
    // The condition of the column refuses "bad", and Escape drops the edit, so P keeps its
    // description.
    clerk.typeCell("bad");
    clerk.key(Keystroke::Escape);
    clerk.doubleClick("F", "Description");
    clerk.typeOnly("", "Whole");
    // Exit stores the cell still being edited: "Whole" was only typed, yet the table holds it.
    clerk.press("Exit");
    EXPECT_EQ(textOf({"select * from PY_WorkType order by 1"}), "C|Casual\nF|Whole\nP|Part time");
}

TEST_F(Events, ClicksWhileEditingReachTheCellAndTheRowThatWereShown) {
    Clerk clerk{[] {
        runList("Test", "In place",
                {.table = WRT,
                 .columns = {Column{"ID", WRT.WorktypeID}.editable(), Column{"Name", WRT.Description}.editable()}});
    }};
    const auto click = [&](int row, int column) {
        clerk.send({.kind = Input::Kind::Choose, .control = clerk.window().focus, .index = row, .column = column});
    };
    clerk.key(Keystroke::Insert);
    // A new row in which nothing was typed is dropped without a message when another row is
    // clicked.
    click(1, 0);
    EXPECT_EQ(clerk.rows(), (Lines{"F|Full time", "P|Part time"}));

    clerk.key(Keystroke::Insert);
    click(0, 1);
    clerk.typeCell("Seasonal");
    EXPECT_EQ(clerk.answer(), "ID must be filled in.");
    clerk.typeOnly("", "S");
    // While the new row is open at the top, P is shown at index 2. Storing S moves it to the end
    // and P to index 1, so the click has to be tied to its row before the list is read again, or
    // it would land on S.
    click(2, 0);
    EXPECT_EQ(clerk.rows().back(), "S|Seasonal");
    EXPECT_EQ(clerk.currentRow(), "P|Part time");
}

} // namespace
} // namespace qarmo
