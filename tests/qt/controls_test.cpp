// Each kind of control, from the key to the field and back to the widget.

#include "frame/dialog.h"
#include "frame/list_window.h"
#include "keyboard.h"
#include "platform/database/temporary_folder.h"
#include "platform/qt/offscreen.h"
#include "support/database_test.h"
#include "tables/organisation/PY_Grade.h"
#include "tables/payroll/PY_PmtPeriod.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryFile>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qarmo::qt {
namespace {

// Runs procedures on a bare desktop, without the host's frame around it, and plays keys to them.
// The database comes from the base class.
class Widgets : public DatabaseTest {
protected:
    Widgets() {
        startOffscreen();
        desktop.emplace().resize(1200, 650);
        desktop->show();
    }

    // Returns as soon as the desktop is idle, which is usually while the procedure still waits in
    // its dialog. What follows the dialog in the procedure has not run by then.
    void open(std::function<void()> procedure) {
        desktop->start(std::move(procedure));
        waitUntilIdle(*desktop);
    }

    void type(const std::string& keys) {
        pressKeys(*desktop, keys);
        waitUntilIdle(*desktop);
    }

    std::string result; ///< written by the procedure before it returns
    // Optional because members are built before the constructor's body, while the desktop has to
    // come after startOffscreen(). Declared after result, it is also destroyed before it.
    std::optional<Desktop> desktop;
};

TEST_F(Widgets, CarryEveryKindOfValueToItsField) {
    open([this] {
        Int16Field active, method, frequency;
        TextField notes;
        AmountField pay;
        // A value to begin with, so that the result also shows that typing replaces it: 1500.5,
        // not 51500.5.
        pay = 5;
        runDialog("Sample", {.content = {sheet({
                                 tab("&General", {check("&Active", active),
                                                  option("", method, {{"Cash", 1}, {"&Bank", 2}, {"Point", 3}}),
                                                  drop("&Frequency:", frequency, {{"Monthly", 1}, {"Weekly", 3}})}),
                                 tab("&More", {textBox("&Notes:", notes), entry("&Pay:", pay)}),
                             })},
                             .ok = [&] {
                                 // Read inside the OK handler, when the fields must already hold
                                 // what was typed, the last entry included.
                                 result = fmt::format("{} {} {} {} {}", active.get(), method.get(), frequency.get(),
                                                      notes.get(), pay.get().text());
                                 return true;
                             }});
    });
    // Space ticks Active (1). Alt+B chooses Bank (2) and Right moves on to Point (3). W finds
    // Weekly, which stands for 3 though it is the second choice. Alt+M turns the tab, Return in
    // the notes breaks the line, and the last Return presses OK.
    type("Space Alt+B Right Tab W Alt+M Alt+N text:one Return text:two Tab text:1500.5 Return");
    EXPECT_EQ(result, "1 3 3 one\ntwo 1500.5");
}

TEST_F(Widgets, KeepARefusedTextAndUndoTheChoiceThatLeftIt) {
    open([] {
        DateField hired;
        Int16Field active;
        runDialog("Sample", {.content = {entry("Hired:", hired), check("Active", active)}});
    });
    // Kept now, because the message that follows becomes the active window, and the dialog's
    // widgets are still needed then.
    const ProcedureWindow* const dialog = desktop->activeWindow();
    type("text:31-02-2026");
    // The click comes while the impossible date is still pending, so the date is refused and a
    // message opens instead.
    dialog->findChild<QCheckBox*>()->click();
    waitUntilIdle(*desktop);
    EXPECT_EQ(desktop->activeWindow()->view().style, WindowStyle::Message);

    // Return answers the message. The tick must then be gone, and the refused text still there and
    // selected, ready to be typed over.
    type("Return");
    EXPECT_FALSE(dialog->findChild<QCheckBox*>()->isChecked());
    EXPECT_EQ(dialog->findChild<QLineEdit*>()->selectedText().toStdString(), "31-02-2026");
}

TEST_F(Widgets, EditAListInPlace) {
    open([] {
        runList("Sample", "Periods",
                {.table = PMP,
                 .columns = {Column{"ID", PMP.PmtID}.freeze().editable(),
                             Column{"Name", PMP.Description}.editable().lookup([] { PMP.Description = "Picked"; }),
                             Column{"Monthly", PMP.Monthly_}.tick().editable()}});
    });
    // The first row is typed in full, with Space for the tick. In the second, F4 runs the lookup,
    // which puts "Picked" in the name. The last edit is left with Esc, so "Dropped" must not reach
    // the table.
    type("Insert text:1 Tab text:First Tab Space Return Insert text:2 Tab F4 Return F2 Tab text:Dropped Esc");
    EXPECT_EQ(textOf("select PmtID, Description, Monthly_ from PY_PmtPeriod order by 1"), "1|First|1\n2|Picked|0");

    // Moving to another row is enough to store the edit; no Return is pressed.
    type("F2 Tab text:Second Up");
    EXPECT_EQ(textOf("select Description from PY_PmtPeriod order by PmtID"), "First\nSecond");
}

TEST_F(Widgets, JumpToTheRowsThatBeginWithATypedCharacter) {
    given("insert into PY_Grade (GradeID) values ('A1'), ('B1'), ('B2'), ('C1')");
    open([] {
        runList("Sample", "Grades",
                {.table = GRD,
                 .columns = {{"ID", GRD.GradeID}, Column{"Name", GRD.Description}.editable()},
                 .stepLocator = true});
    });
    // The first b goes to B1 and the second to B2, which is named "second". The next b wraps round
    // to B1, named "round". No grade begins with z, so the row stays at B1 and "stayed" replaces
    // "round".
    type("text:bb F2 text:second Return text:b F2 text:round Return text:z F2 text:stayed Return");
    EXPECT_EQ(textOf("select GradeID, Description from PY_Grade where Description <> '' order by 1"),
              "B1|stayed\nB2|second");
}

TEST_F(Widgets, AnswerWithTheChosenFile) {
    QTemporaryFile photo;
    // A QTemporaryFile has neither a file on disk nor a name until it is opened.
    ASSERT_TRUE(photo.open());
    // The procedure stays inside chooseFile() until the dialog is answered. Without a file the
    // result reads "cancelled", which cannot pass for the path.
    open([this] { result = chooseFile("Photo", {"All (*)"}).value_or("cancelled"); });
    auto* dialog = desktop->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    pressKeys(*dialog, "text:" + photo.fileName().toStdString() + " Return");
    waitUntilIdle(*desktop);
    EXPECT_EQ(result, photo.fileName().toStdString());
}

TEST_F(Widgets, TellWhereThePdfIsSaved) {
    const TemporaryFolder folder;
    open([] { runDialog("Slips", {.content = {preview({.title = "Slips", .sheets = {"<p>Pay</p>"}})}}); });
    type("Ctrl+S");
    auto* dialog = desktop->findChild<QFileDialog*>();
    ASSERT_TRUE(dialog);
    const std::string typed = (folder.path() / "december").string();
    // Underscores are doubled for pressKeys(), so that the dialog receives the path with single
    // ones.
    pressKeys(*dialog, "text:" + QString::fromStdString(typed).replace('_', "__").toStdString() + " Return");
    // Saving ends with a message box, so the test waits for that before it looks for the file. The
    // name was typed without an ending, and ".pdf" must have been added.
    waitUntil([&] { return desktop->findChild<QMessageBox*>(); });
    EXPECT_EQ(desktop->findChild<QMessageBox*>()->text().toStdString(), "The PDF was saved to " + typed + ".pdf");
    EXPECT_TRUE(std::filesystem::exists(typed + ".pdf"));
}

} // namespace
} // namespace qarmo::qt
