#pragma once

#include "platform/framework/request.h"
#include "platform/window/screen.h"

namespace qarmo {

using Lines = std::vector<std::string>;

/// As Clerk::sheets() reads them.
Lines textOfSheets(const Document& document);
/// Every text that the window draws, on all its tabs: values, prompts, captions, choices and list cells.
std::string drawnTexts(const WindowView& window);

/// Works a procedure's windows as a user does, one action a line. Each action waits until the procedure wants
/// input again. What a user could not do throws, with the window and any message in the text; nothing hangs.
///
/// A control is named by its prompt or caption as it is read ("Insert" for "&Insert"), by its tip, or by its field
/// ("GRD:GradeID"); "Amount:#2" is the second that is shown. Working a control on another tab goes to that tab.
/// A list is named by one of its headings; "" is the first on the tab in front.
class Clerk {
public:
    /// The procedure runs on a thread of its own: preset or read record buffers inside the function.
    explicit Clerk(std::function<void()> procedure, Request request = Request::None);
    ~Clerk();

    /// Types over the entry's text and leaves it with Tab.
    void type(std::string_view entry, std::string text);
    /// Types without leaving the entry, or into the cell being edited when `entry` is "".
    void typeOnly(std::string_view entry, std::string text);
    void press(std::string_view button);
    /// Presses the entry's "...".
    void lookUp(std::string_view entry);
    /// A drop list's or an option's choice.
    void choose(std::string_view control, std::string_view choice);
    void tick(std::string_view checkBox, bool ticked = true);
    void openTab(std::string_view tab);
    void key(Keystroke key);
    /// Unlike a press, this is sent even when the action is not offered.
    void toolbar(Action action, std::string_view list = "");
    void closeWindow();
    /// The window comes back to the front, as after a visit to another.
    void activate();

    /// Makes the first row with this text in one of its cells current.
    void selectRow(std::string_view cell, std::string_view list = "");
    void doubleClick(std::string_view cell, std::string_view list = "");
    void rightClick(std::string_view cell, std::string_view heading);
    void clickHeader(std::string_view heading);
    /// Types into the cell being edited and leaves it with Tab.
    void typeCell(std::string text);

    /// Answers the message in front and returns its text, lines joined by |.
    std::string answer(std::string_view button = "OK");
    [[nodiscard]] bool hasMessage() const;

    [[nodiscard]] std::string title() const;
    /// As shown; "1" or "0" of a check box.
    [[nodiscard]] std::string text(std::string_view control) const;
    /// The texts shown to the right of a control, such as a lookup's description.
    [[nodiscard]] std::string besideText(std::string_view control) const;
    [[nodiscard]] Lines choices(std::string_view control) const;
    /// It is there, visible and not concealed.
    [[nodiscard]] bool sees(std::string_view control) const;
    [[nodiscard]] bool canUse(std::string_view control) const;
    [[nodiscard]] bool offers(Action action) const;
    /// The prompt, caption or field of the control with the focus; "list" for a list.
    [[nodiscard]] std::string focus() const;
    /// Each as "cell|cell|cell", without the hidden columns.
    [[nodiscard]] Lines rows(std::string_view list = "") const;
    [[nodiscard]] Lines headings(std::string_view list = "") const;
    [[nodiscard]] std::string currentRow(std::string_view list = "") const;
    /// The text of each sheet of the preview in front: "cell|cell" for a table's row, a line for each row or paragraph.
    [[nodiscard]] Lines sheets() const;

    [[nodiscard]] bool finished() const { return screen_.state().finished; }
    /// Of the finished procedure.
    [[nodiscard]] Response response() const;
    [[nodiscard]] int beeps() const { return screen_.state().beeps; }
    /// The procedure has not finished with the last input, and what it waits for meanwhile, as the screen says.
    [[nodiscard]] bool busy() const { return screen_.state().busy; }
    [[nodiscard]] std::string waitingFor() const { return screen_.state().waitingFor; }
    /// The window in front.
    [[nodiscard]] const WindowView& window() const;
    /// For what no action above does.
    void send(Input input);
    /// The same, without waiting for the procedure.
    void sendAhead(Input input);
    void pressAhead(std::string_view button);
    void wait();

private:
    [[noreturn]] void fail(const std::string& what) const;
    [[nodiscard]] int search(std::string_view name) const;
    [[nodiscard]] int find(std::string_view name) const;
    [[nodiscard]] int findList(std::string_view heading) const;
    [[nodiscard]] int rowWith(std::string_view cell, int list) const;
    [[nodiscard]] int columnOf(std::string_view heading, int list) const;
    int reach(int control);
    void takePicture();

    Response response_ = Response::None;
    Screen screen_;
    Screen::State state_;
    std::optional<Input::Edit> typed_;
    std::map<std::string, Screen::State> pictures_;
};

} // namespace qarmo
