#include "platform/qt/outline.h"

#include <algorithm>
#include <cctype>

namespace qarmo::qt {
namespace {

using enum ControlKind;

/// That are in sight at once, one above the other.
int stackedLists(const WindowView& view, int number) {
    const ControlView& control = view.controls[number];
    int count = control.kind == List;
    for (const int child : control.children) {
        const int inner = stackedLists(view, child);
        count = control.kind == Sheet || control.kind == Row ? std::max(count, inner) : count + inner;
    }
    return count;
}

bool carries(const std::string& caption, char letter) {
    for (auto mark = caption.find('&'); mark != std::string::npos && mark + 1 < caption.size();
         mark = caption.find('&', mark + 2))
        if (std::toupper(static_cast<unsigned char>(caption[mark + 1])) == std::toupper(letter) && letter != '&')
            return true;
    return false;
}

void collectMnemonics(const WindowView& view, int number, char letter, std::vector<Input>& found) {
    const ControlView& control = view.controls[number];
    if (!control.visible)
        return;
    const auto offer = [&](const std::string& caption, Input::Kind kind, int index = -1) {
        if (control.enabled && !control.concealed && carries(caption, letter))
            found.push_back({.kind = kind, .control = number, .index = index});
    };
    if (control.kind >= Entry && !control.readOnly)
        offer(control.prompt, Input::Kind::Focus);
    if (control.kind == Button)
        offer(control.caption, Input::Kind::Press);
    if (control.kind == Check)
        offer(control.caption, Input::Kind::Choose, control.chosen != 1);
    if (control.kind == Option)
        for (int index = 0; index < std::ssize(control.choices); ++index)
            offer(control.choices[index], Input::Kind::Choose, index);

    for (int index = 0; index < std::ssize(control.children); ++index) {
        const ControlView& child = view.controls[control.children[index]];
        if (control.kind == Sheet && child.visible && child.enabled)
            offer(child.caption, Input::Kind::Choose, index);
        if (control.kind != Sheet || index == control.chosen)
            collectMnemonics(view, control.children[index], letter, found);
    }
}

} // namespace

bool isContainer(ControlKind kind) {
    return kind == Column || kind == Row || kind == Group || kind == Sheet || kind == Tab || kind == Spring;
}

std::vector<int> linesOf(const WindowView& view, int column) {
    std::vector<int> lines;
    for (const int child : view.controls[column].children) {
        if (view.controls[child].kind == Column && view.controls[child].prompt.empty())
            std::ranges::copy(linesOf(view, child), std::back_inserter(lines));
        else
            lines.push_back(child);
    }
    return lines;
}

int promptedIn(const WindowView& view, int line) {
    const ControlView& control = view.controls[line];
    if (!control.prompt.empty())
        return line;
    return control.kind == Row && !control.children.empty() ? promptedIn(view, control.children.front()) : -1;
}

int closingButtons(const WindowView& view) {
    if (view.style != WindowStyle::Normal || view.controls.empty() || view.controls[0].kind != Column)
        return -1;
    const std::vector<int> lines = linesOf(view, 0);
    if (lines.empty() || view.controls[lines.back()].kind != Row || promptedIn(view, lines.back()) >= 0)
        return -1;
    const auto isButton = [&](int child) { return view.controls[child].kind == Button; };
    const bool holdsButton = std::ranges::any_of(view.controls[lines.back()].children, isButton);
    return holdsButton && heightShare(view, lines.back()) == 0 ? lines.back() : -1;
}

bool takesSpareWidth(const WindowView& view, int number) {
    const ControlView& control = view.controls[number];
    if (control.kind == Row)
        return std::ranges::any_of(control.children, [&](int child) { return takesSpareWidth(view, child); });
    if (control.kind == Column) // a column of buttons beside a list stays narrow
        return std::ranges::any_of(control.children, [&](int child) {
            return view.controls[child].kind != Button && view.controls[child].kind != Spring;
        });
    return isContainer(control.kind) || control.kind == List || control.kind == TextBox || control.kind == Preview;
}

int heightShare(const WindowView& view, int number) {
    const ControlView& control = view.controls[number];
    if (control.kind == List || control.kind == Preview)
        return 100;
    if (control.kind == TextBox)
        return 20;
    int share = control.kind == Sheet || control.kind == Spring;
    for (const int child : control.children)
        if (view.controls[child].kind != Spring)
            share = std::max(share, heightShare(view, child));
    return share;
}

int rowsWanted(const WindowView& view) {
    const bool isForm = std::ranges::count(view.controls, Entry, &ControlView::kind) > 4;
    return std::max((isForm ? 8 : 14) / std::max(stackedLists(view, 0), 1), 5);
}

std::optional<Input> mnemonicInput(const WindowView& view, char letter) {
    std::vector<Input> found;
    if (!view.controls.empty())
        collectMnemonics(view, 0, letter, found);
    if (found.empty())
        return std::nullopt;
    // Where several carry the letter, they take turns.
    const auto next = std::ranges::find_if(found, [&](const Input& input) { return input.control > view.focus; });
    return next == found.end() ? found.front() : *next;
}

} // namespace qarmo::qt
