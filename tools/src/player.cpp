/*
 * Works a frame the way a user would, by the names that are seen on it. An action looks up its
 * control with find, hands an Input to the active window through send, and settle then waits until
 * the procedures are idle and turns a message window into an exception. Controls are looked up
 * afresh for each action, because the answer to the last one may have changed the window. The
 * reading methods and savePicture use whatever state the last action left.
 */
#include "player.h"

#include "keyboard.h"
#include "platform/qt/look.h"
#include "platform/tenvi/session.h"
#include "platform/values/text.h"

namespace qarmo {
namespace {

// Only isIt decides what matches; the name serves the error text. The result is a position in
// items, and the first match wins.
template <class Items>
int placeOf(const Items& items, std::string_view name, const auto& isIt) {
    const auto found = std::ranges::find_if(items, isIt);
    if (found == items.end())
        throw std::runtime_error{"The window offers no \"" + std::string{name} + "\"."};
    return static_cast<int>(found - items.begin());
}

/// The controls that are not behind a tab.
void collectInSight(const WindowView& window, int number, std::vector<int>& found) {
    const ControlView& control = window.controls[number];
    found.push_back(number);
    // The children of a sheet are its tabs, of which only the chosen one is followed: with
    // children 4, 9 and 12 and chosen 1, only 9 is entered. The chosen index is used inside the
    // loop alone, so a sheet without tabs is never indexed.
    for (const int child : control.children)
        if (control.kind != ControlKind::Sheet || child == control.children[control.chosen])
            collectInSight(window, child, found);
}

} // namespace

Player::Player(const std::string& login) {
    frame_.show();
    // The login is captured by copy, so the callback does not depend on how long the argument
    // lives.
    frame_.startSession([login] {
        Glo.CurrentLogin = login;
        return true;
    });
    settle();
}

void Player::settle() {
    qt::waitUntilIdle(frame_.desktop());
    // Having no window open is fine here, as after leaving the last one, so that is tested before
    // window(), which would throw.
    if (frame_.desktop().activeWindow() && window().style == WindowStyle::Message)
        throw std::runtime_error{"The program says: " + window().controls.at(1).caption};
}

const WindowView& Player::window() const {
    if (!frame_.desktop().activeWindow())
        throw std::runtime_error{"No window is open."};
    return frame_.desktop().activeWindow()->view();
}

// Returns the control's number in the window, not its place among those in sight. Prompt and
// caption are joined, so a drop with the prompt "Batch ID:" and no caption is found by "Batch
// ID:". An empty name finds the first control of the kind that has neither, which is how lists,
// sheets and previews are reached.
int Player::find(ControlKind kind, std::string_view name) const {
    std::vector<int> inSight;
    collectInSight(window(), 0, inSight);
    return inSight[placeOf(inSight, name, [&](int number) {
        const ControlView& control = window().controls[number];
        return control.kind == kind && control.visible && control.enabled &&
               withoutMnemonic(control.prompt + control.caption) == name;
    })];
}

// Uses the active window untested: the callers have been through find, which throws when none is
// open.
void Player::send(const Input& input) {
    frame_.desktop().activeWindow()->send(input);
    settle();
}

void Player::open(const std::string& procedure) {
    frame_.desktop().start(host::launchOf(procedure));
    settle();
}

void Player::press(std::string_view button) {
    send({.kind = Input::Kind::Press, .control = find(ControlKind::Button, button)});
}

void Player::choose(std::string_view prompt, std::string_view choice) {
    const int drop = find(ControlKind::Drop, prompt);
    const int index =
        placeOf(window().controls[drop].choices, choice, [&](const auto& each) { return each == choice; });
    send({.kind = Input::Kind::Choose, .control = drop, .index = index});
}

void Player::openTab(std::string_view caption) {
    const int sheet = find(ControlKind::Sheet, "");
    // The index counts tabs, not controls: if the children are 4, 9 and 12 and 9 has the caption,
    // 1 is sent.
    const int index = placeOf(window().controls[sheet].children, caption,
                              [&](int tab) { return withoutMnemonic(window().controls[tab].caption) == caption; });
    send({.kind = Input::Kind::Choose, .control = sheet, .index = index});
}

void Player::selectRow(std::string_view cell) {
    const int list = find(ControlKind::List, "");
    const ListView& rows = *window().controls[list].list;
    // Only the page at hand is searched, and the window wants a row of the whole list: the third
    // row of a page that starts at 20 is sent as 22. A row outside the page counts as not offered.
    const int index = placeOf(rows.page, cell, [&](const auto& cells) { return std::ranges::count(cells, cell) > 0; });
    send({.kind = Input::Kind::Choose, .control = list, .index = rows.pageStart + index});
}

void Player::clickHeader(std::string_view heading) {
    const int list = find(ControlKind::List, "");
    const int column = placeOf(window().controls[list].list->columns, heading,
                               [&](const ColumnView& each) { return each.heading == heading; });
    send({.kind = Input::Kind::Header, .control = list, .column = column});
}

// The text is not typed letter by letter but travels as an edit with the Tab that leaves the
// entry, which therefore needs the focus first.
void Player::search(const std::string& text) {
    const int entry = find(ControlKind::Entry, "Search:");
    send({.kind = Input::Kind::Focus, .control = entry});
    send({.kind = Input::Kind::Key, .key = Keystroke::Tab, .edit = Input::Edit{entry, text}});
}

void Player::toolbar(Action action) {
    send({.kind = Input::Kind::Toolbar, .control = find(ControlKind::List, ""), .action = action});
}

int Player::rowCount() const {
    return window().controls[find(ControlKind::List, "")].list->rowCount;
}

// Shared ownership lets a caller keep the document after the window has closed.
std::shared_ptr<const Document> Player::document() const {
    return window().controls[find(ControlKind::Preview, "")].document;
}

void Player::savePicture(const std::filesystem::path& file) {
    if (!frame_.grab().save(qt::toQt(file.string()), "PNG"))
        throw std::runtime_error{file.string() + " cannot be written."};
}

} // namespace qarmo
