/*
 * Plays the user of a procedure: finds controls by the names they show, sends inputs, and reads
 * back what the windows say. Questions are answered from state_, a copy of the screen taken when
 * it was last idle. Inputs pass through sendAhead(), and send() then waits and renews the copy.
 * Typed text is held in typed_ and travels with the next input. What a user could not do throws,
 * with the window and focus in the message.
 */
#include "support/clerk.h"

#include "platform/values/text.h"
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <utility>

namespace qarmo {
namespace {

using Kind = Input::Kind;

// The longest wait for one input before the procedure counts as stuck.
constexpr std::chrono::seconds patience{60};

std::string readAs(const std::string& caption) {
    return trimmed(withoutMnemonic(caption));
}

// The prompt and caption are compared as they read on screen, the field name and tip exactly as
// they stand.
bool isNamed(const ControlView& control, const std::string& name) {
    return readAs(control.prompt) == name || readAs(control.caption) == name || control.field == name ||
           control.tip == name;
}

bool isUsable(const ControlView& control) {
    return control.visible && control.enabled && !control.readOnly && !control.concealed;
}

// Searches backwards, relying on a parent standing before its children in the list. Returns -1 for
// a control that has none.
int parentOf(const WindowView& window, int control) {
    for (int parent = control - 1; parent >= 0; --parent)
        if (std::ranges::count(window.controls[parent].children, control) > 0)
            return parent;
    return -1;
}

/// The outermost tab that holds the control and is not in front, or -1.
int coveredTab(const WindowView& window, int control) {
    int covered = -1;
    // Climbs one level at a time: the parent becomes the control, and its own parent the next to
    // look at. A later find replaces an earlier one, so with tab 5 covered inside covered tab 2
    // the answer is 2, the one that has to be opened first.
    for (int parent = parentOf(window, control); parent >= 0; control = std::exchange(parent, parentOf(window, parent)))
        if (const ControlView& sheet = window.controls[parent];
            sheet.kind == ControlKind::Sheet && sheet.children[sheet.chosen] != control)
            covered = control;
    return covered;
}

// Gives -1 where nothing matches, which callers test for or pass on.
template <class Range>
int indexOf(const Range& range, const auto& wanted) {
    const auto found = std::ranges::find(range, wanted);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

// Visible cells joined by bars, such as "1|First|1".
std::string lineOf(const ListView& list, const Lines& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!list.columns[i].hidden)
            line += cells[i] + '|';
    // Cuts the last bar. If no column is visible, size() - 1 wraps to the largest number, and
    // substr() simply returns the empty text.
    return line.substr(0, line.size() - 1);
}

std::string messageText(const WindowView& box) {
    // The message is the second control of its window; at() throws if there is none.
    return replaced(box.controls.at(1).caption, "\n", "|");
}

} // namespace

// Takes in the texts of hidden controls and hidden columns too, as visibility is not asked.
std::string drawnTexts(const WindowView& window) {
    std::string drawn;
    for (const ControlView& control : window.controls) {
        for (const std::string* text : {&control.prompt, &control.caption, &control.text, &control.tip})
            drawn += *text + '\n';
        for (const std::string& choice : control.choices)
            drawn += choice + '\n';
        if (control.list)
            for (const auto& row : control.list->page)
                for (const std::string& cell : row)
                    drawn += cell + '\n';
    }
    return drawn;
}

Lines textOfSheets(const Document& document) {
    // The order matters. White space is folded first, so that later line breaks come only from
    // tags. Ends of cells and rows become marks before the other tags are dropped. Entities are
    // decoded after that, so that a written "&lt;b&gt;" is not removed as a tag, and "&amp;" comes
    // last, or "&amp;lt;" would end as "<". A row with the cells "Row" and " 5 " comes out as
    // "Row|5".
    static const std::vector<std::pair<std::regex, const char*>> steps{{std::regex{R"((\s|&nbsp;)+)"}, " "},
                                                                       {std::regex{"</t[dh]>"}, "|"},
                                                                       {std::regex{R"(</(tr|p|h\d|div)>|<br>)"}, "\n"},
                                                                       {std::regex{"<[^>]*>"}, ""},
                                                                       {std::regex{R"([ |]*\n[\s|]*)"}, "\n"},
                                                                       {std::regex{R"( *\| *)"}, "|"},
                                                                       {std::regex{"&lt;"}, "<"},
                                                                       {std::regex{"&gt;"}, ">"},
                                                                       {std::regex{"&quot;"}, "\""},
                                                                       {std::regex{"&apos;"}, "'"},
                                                                       {std::regex{"&amp;"}, "&"},
                                                                       {std::regex{R"(^\s+|\s+$)"}, ""}};
    Lines texts = document.sheets;
    for (std::string& text : texts)
        for (const auto& [pattern, replacement] : steps)
            text = std::regex_replace(text, pattern, replacement);
    return texts;
}

// The procedure runs inside the screen, with the request set just before it and the response kept
// just after. The function holds this, so a Clerk must stay where it was built. The final wait()
// fetches the first state, without which window() would have nothing to show.
Clerk::Clerk(std::function<void()> procedure, Request request)
    : screen_{[this, request, procedure = std::move(procedure)] {
          GlobalRequest = request;
          procedure();
          response_ = GlobalResponse;
      }} {
    wait();
}

// The pictures are drawn only now, when the last look of each is known. The map is empty unless a
// folder was set.
Clerk::~Clerk() {
    for (const auto& [file, state] : pictures_)
        drawPicture(state, file);
}

void Clerk::wait() {
    if (!screen_.waitUntilIdle(patience))
        throw std::runtime_error{"The procedure is still busy."};
    // Replaces the whole state. References into the old windows should not be used after this, so
    // methods that send ask window() again.
    state_ = screen_.state();
    takePicture();
}

/// Keeps the last look of each window and tab.
void Clerk::takePicture() {
    // Does nothing unless the variable names a folder. Messages and other special windows are
    // passed over.
    const char* folder = std::getenv("QARMO_PICTURES");
    if (!folder || state_.windows.empty() || window().style != WindowStyle::Normal)
        return;
    std::string name = window().name;
    // A window with a document also gets its title in the name, so that different documents shown
    // in one window do not overwrite each other.
    if (std::ranges::any_of(window().controls, [](const ControlView& control) { return control.document != nullptr; }))
        name += '-' + replaced(title(), " ", "");
    // With the second tab in front, chosen is 1 and the name ends in "-tab2".
    for (const ControlView& control : window().controls)
        if (control.kind == ControlKind::Sheet && control.children.size() > 1)
            name += "-tab" + std::to_string(control.chosen + 1);
    // Parameterised tests have a slash in their names, which would be taken for a folder. There
    // must be a running test, as current_test_info() is null outside one.
    const std::string test = replaced(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-");
    pictures_[std::string{folder} + '/' + name + '.' + test + ".png"] = state_;
}

void Clerk::fail(const std::string& what) const {
    // The case without a window has to be tested first: title() and focus() call window(), which
    // would call fail() again without end.
    throw std::runtime_error{what + (state_.windows.empty() ? " (no window is open)"
                                     : hasMessage()         ? " (a message says: " + messageText(window()) + ")"
                                                            : " (in \"" + title() + "\", focus on " + focus() + ")")};
}

// The last window in the list is the one in front.
const WindowView& Clerk::window() const {
    if (state_.windows.empty())
        fail("The procedure has ended");
    return *state_.windows.back();
}

// Posts without waiting, so state_ still shows the screen from before. Taking typed_ out here
// makes the text go with one input only.
void Clerk::sendAhead(Input input) {
    input.window = window().id;
    input.edit = std::exchange(typed_, std::nullopt);
    screen_.post(std::move(input));
}

void Clerk::send(Input input) {
    sendAhead(std::move(input));
    wait();
}

// A name may end in a number, counted from 1: "Amount#2" is the second visible control called
// Amount. Without a number after the mark, the whole name is looked for. Returns -1 when nothing
// fits.
int Clerk::search(std::string_view name) const {
    const auto mark = name.rfind('#');
    const auto numbers = mark == std::string_view::npos ? std::vector<int>{} : splitNumbers(name.substr(mark + 1), "");
    const std::string wanted = trimmed(numbers.empty() ? name : name.substr(0, mark));
    const auto& controls = window().controls;
    std::vector<int> found;
    for (int i = 0; i < std::ssize(controls); ++i)
        if (isNamed(controls[i], wanted))
            found.push_back(i);
    // Visible ones move to the front and keep their order, so the number counts only what can be
    // seen.
    const auto firstHidden = std::ranges::stable_partition(found, [&](int i) { return controls[i].visible; }).begin();
    if (!numbers.empty())
        return numbers[0] <= firstHidden - found.begin() ? found[numbers[0] - 1] : -1;
    // Of several, the one that the user has before the eyes; a heading or a tab only when nothing else is meant.
    const auto rank = [&](int i) {
        // Tuples compare from left to right, and false comes before true: being visible counts
        // most, then the kind, then standing on an open tab. Among equals min_element() takes the
        // first. A hidden control is still found if there is no other.
        return std::tuple{!controls[i].visible, controls[i].kind < ControlKind::Display, coveredTab(window(), i) >= 0};
    };
    return found.empty() ? -1 : *std::ranges::min_element(found, {}, rank);
}

int Clerk::find(std::string_view name) const {
    const int control = search(name);
    if (control < 0)
        fail("There is no \"" + std::string{name} + '"');
    return control;
}

// Prefers a list on an open tab and falls back to the first covered one, which reach() can bring
// to the front. An empty heading accepts any visible list.
int Clerk::findList(std::string_view heading) const {
    const auto& controls = window().controls;
    int covered = -1;
    for (int i = 0; i < std::ssize(controls); ++i) {
        if (!controls[i].list || !controls[i].visible || (!heading.empty() && columnOf(heading, i) < 0))
            continue;
        if (coveredTab(window(), i) < 0)
            return i;
        covered = covered < 0 ? i : covered;
    }
    if (covered < 0)
        fail("There is no list \"" + std::string{heading} + '"');
    return covered;
}

// Hidden columns are found as well. Returns -1 for an unknown heading.
int Clerk::columnOf(std::string_view heading, int list) const {
    const auto& columns = window().controls[list].list->columns;
    for (int i = 0; i < std::ssize(columns); ++i)
        if (trimmed(columns[i].heading) == trimmed(heading))
            return i;
    return -1;
}

// Looks only at the rows of the page at hand, for a cell with exactly this text. The result counts
// from the top of the list: the third row of a page that starts at 40 is 42.
int Clerk::rowWith(std::string_view cell, int list) const {
    const ListView& rows = *window().controls[list].list;
    for (int i = 0; i < std::ssize(rows.page); ++i)
        if (indexOf(rows.page[i], cell) >= 0)
            return rows.pageStart + i;
    fail("No row shows \"" + std::string{cell} + '"');
}

int Clerk::reach(int control) {
    // Opening a tab may bring up another window, where the same control number would mean
    // something else. The id tells the two apart.
    const int id = window().id;
    if (const ControlView& wanted = window().controls[control]; !isUsable(wanted))
        fail('"' + readAs(wanted.prompt + wanted.caption) + "\" takes no input");
    // Opens tabs from the outermost inwards until nothing covers the control. If the same tab
    // still covers it after a try, the loop fails instead of running on for ever.
    for (int tab = coveredTab(window(), control); tab >= 0;) {
        const int sheet = parentOf(window(), tab);
        send({.kind = Kind::Choose, .control = sheet, .index = indexOf(window().controls[sheet].children, tab)});
        if (window().id != id || tab == coveredTab(window(), control))
            fail("The tab did not open");
        tab = coveredTab(window(), control);
    }
    return control;
}

// Leaves the text pending, so that a test can choose which input carries it. An empty name means
// the control with the focus.
void Clerk::typeOnly(std::string_view entry, std::string text) {
    const int control = entry.empty() ? window().focus : reach(find(entry));
    if (const ControlView& view = window().controls.at(control);
        view.list ? view.list->editColumn < 0 : view.kind != ControlKind::Entry && view.kind != ControlKind::TextBox)
        fail('"' + std::string{entry} + "\" is nothing to type in");
    // The focus moves in an input of its own, which also delivers text still pending for another
    // control. Only then may typed_ be set again.
    if (const int id = window().id; window().focus != control) {
        send({.kind = Kind::Focus, .control = control});
        if (window().id != id || window().focus != control)
            fail('"' + std::string{entry} + "\" did not get the focus");
    }
    typed_ = {control, std::move(text)};
}

// Tab carries the text to the procedure and leaves the entry, as a user would.
void Clerk::type(std::string_view entry, std::string text) {
    typeOnly(entry, std::move(text));
    key(Keystroke::Tab);
}

void Clerk::typeCell(std::string text) {
    type("", std::move(text));
}

// Tabs on the way to the button are still waited for; only the press itself is not.
void Clerk::pressAhead(std::string_view button) {
    sendAhead({.kind = Kind::Press, .control = reach(find(button))});
}

void Clerk::press(std::string_view button) {
    pressAhead(button);
    wait();
}

void Clerk::lookUp(std::string_view entry) {
    // A copy, because reach() may open a tab and replace the state it came from. The first child
    // of an entry is taken as its lookup button.
    const auto beside = window().controls[find(entry)].children;
    if (beside.empty())
        fail('"' + std::string{entry} + "\" has no lookup");
    send({.kind = Kind::Press, .control = reach(beside.front())});
}

void Clerk::choose(std::string_view control, std::string_view choice) {
    const int chooser = reach(find(control));
    // Compared with the captions as choices() gives them, so an option is named without its
    // mnemonic mark.
    const int index = indexOf(choices(control), trimmed(choice));
    if (index < 0)
        fail("There is no choice \"" + std::string{choice} + '"');
    send({.kind = Kind::Choose, .control = chooser, .index = index});
}

// Sends the wanted state, not a click: ticking a box that is already ticked asks for 1 again.
void Clerk::tick(std::string_view checkBox, bool ticked) {
    send({.kind = Kind::Choose, .control = reach(find(checkBox)), .index = ticked ? 1 : 0});
}

// Looks at tabs alone, so a button or entry with the same caption is not mistaken for one.
void Clerk::openTab(std::string_view tab) {
    const auto& controls = window().controls;
    for (int i = 0; i < std::ssize(controls); ++i) {
        if (controls[i].kind == ControlKind::Tab && readAs(controls[i].caption) == trimmed(tab) &&
            isUsable(controls[i])) {
            // Both numbers are settled before reach(), which may open outer tabs and renew the
            // state.
            const int sheet = parentOf(window(), i);
            const int index = indexOf(controls[sheet].children, i);
            return send({.kind = Kind::Choose, .control = reach(sheet), .index = index});
        }
    }
    fail("There is no tab \"" + std::string{tab} + "\" to open");
}

void Clerk::key(Keystroke key) {
    send({.kind = Kind::Key, .key = key});
}

// Without a named list the action goes to the window, with -1 for the control.
void Clerk::toolbar(Action action, std::string_view list) {
    send({.kind = Kind::Toolbar, .control = list.empty() ? -1 : reach(findList(list)), .action = action});
}

void Clerk::closeWindow() {
    send({.kind = Kind::Close});
}

void Clerk::activate() {
    send({.kind = Kind::Activate});
}

void Clerk::selectRow(std::string_view cell, std::string_view list) {
    // First the list is brought to the front, and only then is the row looked up, in the state
    // that results.
    const int control = reach(findList(list));
    send({.kind = Kind::Choose, .control = control, .index = rowWith(cell, control)});
}

// The heading serves twice, to find the list and to tell the column clicked. Left empty, it
// normally gives column -1.
void Clerk::doubleClick(std::string_view cell, std::string_view list) {
    const int control = reach(findList(list));
    send({.kind = Kind::DoubleClick,
          .control = control,
          .index = rowWith(cell, control),
          .column = columnOf(list, control)});
}

void Clerk::rightClick(std::string_view cell, std::string_view heading) {
    const int control = reach(findList(heading));
    send({.kind = Kind::RightClick,
          .control = control,
          .index = rowWith(cell, control),
          .column = columnOf(heading, control)});
}

void Clerk::clickHeader(std::string_view heading) {
    const int control = reach(findList(heading));
    send({.kind = Kind::Header, .control = control, .column = columnOf(heading, control)});
}

bool Clerk::hasMessage() const {
    return !state_.windows.empty() && window().style == WindowStyle::Message;
}

// The text is taken before the press, which replaces the state that holds it.
std::string Clerk::answer(std::string_view button) {
    if (!hasMessage())
        fail("There is no message to answer");
    std::string text = messageText(window());
    press(button);
    return text;
}

std::string Clerk::title() const {
    return window().title;
}

// A check box reads as its chosen number, "1" when ticked; others give their text.
std::string Clerk::text(std::string_view control) const {
    const ControlView& view = window().controls[find(control)];
    return view.kind == ControlKind::Check ? std::to_string(view.chosen) : view.text;
}

// Joins what is shown next to an entry, such as a description, and leaves out buttons and hidden
// controls.
std::string Clerk::besideText(std::string_view control) const {
    std::string text;
    for (const int number : window().controls[find(control)].children)
        if (const ControlView& beside = window().controls[number]; beside.visible && beside.kind != ControlKind::Button)
            text += beside.text + beside.caption + ' ';
    return trimmed(text);
}

// Only options lose their mnemonic mark; in other kinds an ampersand belongs to the text and
// stays.
Lines Clerk::choices(std::string_view control) const {
    const ControlView& view = window().controls[find(control)];
    Lines captions;
    std::ranges::transform(view.choices, std::back_inserter(captions), [&](const std::string& caption) {
        return view.kind == ControlKind::Option ? readAs(caption) : trimmed(caption);
    });
    return captions;
}

// Answers false for a control that does not exist, where canUse() throws. A control on a covered
// tab can still count as seen, as tabs are not asked about here.
bool Clerk::sees(std::string_view control) const {
    const int found = search(control);
    return found >= 0 && window().controls[found].visible && !window().controls[found].concealed;
}

bool Clerk::canUse(std::string_view control) const {
    const ControlView& view = window().controls[find(control)];
    return isUsable(view) && view.kind != ControlKind::Display;
}

bool Clerk::offers(Action action) const {
    return window().toolbar.contains(action);
}

// Empty without a focus and "list" for a list. Otherwise the prompt, then the caption, and for a
// control with neither the name of its field.
std::string Clerk::focus() const {
    if (window().focus < 0)
        return "";
    const ControlView& view = window().controls[window().focus];
    const std::string name = readAs(view.prompt.empty() ? view.caption : view.prompt);
    return view.list ? "list" : name.empty() ? view.field : name;
}

// Gives the rows of the page at hand, not of the whole table.
Lines Clerk::rows(std::string_view list) const {
    const ListView& view = *window().controls[findList(list)].list;
    Lines lines;
    for (const Lines& cells : view.page)
        lines.push_back(lineOf(view, cells));
    return lines;
}

Lines Clerk::headings(std::string_view list) const {
    Lines shown;
    for (const ColumnView& column : window().controls[findList(list)].list->columns)
        if (!column.hidden)
            shown.push_back(column.heading);
    return shown;
}

std::string Clerk::currentRow(std::string_view list) const {
    const ListView& view = *window().controls[findList(list)].list;
    // The current row counts from the top of the list, the page from its own start: row 42 on a
    // page that starts at 40 is at 2. at() throws when the row lies outside the page.
    return view.current < 0 ? "" : lineOf(view, view.page.at(view.current - view.pageStart));
}

Lines Clerk::sheets() const {
    for (const ControlView& control : window().controls)
        if (control.document)
            return textOfSheets(*control.document);
    fail("There is no preview");
}

// Refuses to answer early, since response_ is filled only when the procedure returns.
Response Clerk::response() const {
    if (!finished())
        fail("The procedure has not ended");
    return response_;
}

} // namespace qarmo
