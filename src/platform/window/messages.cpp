/*
 * Builds a Window on the spot for each question or notice and runs its loop, so the caller is held
 * until the window closes. Boxes share one builder that returns the index of the button pressed,
 * while the file dialog returns a path.
 */
#include "platform/window/messages.h"

#include "platform/values/text.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"

namespace qarmo {
namespace {

/// Returns the index of the button pressed. Esc presses the last.
int showBox(std::string text, std::string caption, Icon icon, const std::vector<std::string>& answers, int preset) {
    Window box{{.title = std::move(caption), .style = WindowStyle::Message, .icon = icon}};
    int given = 0;
    Controls buttons;
    for (int i = 0; i < std::ssize(answers); ++i) {
        // The handler writes to locals by reference, which holds because runLoop ends before they
        // go; `i` is copied, since it moves on.
        buttons.push_back(button(answers[i], [&, i] {
            given = i;
            box.close();
        }));
    }
    const Control buttonRow = row({spring()});
    for (const Control& answer : buttons)
        buttonRow.add(answer);
    box.setLayout(column({label(std::move(text)), buttonRow.add(spring())}));
    box.setDefaultButton(buttons[preset]);
    box.setCancelButton(buttons.back());
    buttons[preset].focus();
    box.runLoop();
    return given;
}

} // namespace

void message(std::string_view text, std::string caption, Icon icon) {
    plainMessage(replaced(text, "|", "\n"), std::move(caption), icon);
}

void plainMessage(std::string text, std::string caption, Icon icon) {
    showBox(std::move(text), std::move(caption), icon, {"OK"}, 0);
}

// The enum's order must match the buttons': Yes is 0 and No is 1, as preset and as answer. Esc
// gives 1, hence false.
bool confirm(std::string_view text, std::string caption, Icon icon, Answer preset) {
    return showBox(replaced(text, "|", "\n"), std::move(caption), icon, {"&Yes", "&No"}, static_cast<int>(preset)) == 0;
}

void beep() {
    Screen::current().beep();
}

std::optional<std::string> chooseFile(std::string title, const std::vector<std::string>& masks,
                                      const std::string& preset) {
    Window dialog{{.title = std::move(title), .style = WindowStyle::FileDialog}};
    TextField path;
    path = preset;
    Choices choices;
    for (const std::string& mask : masks)
        choices.push_back({mask, {}});

    std::optional<std::string> chosen;
    const Control open = button("Open", [&] {
        chosen = path.get();
        dialog.close();
    });
    // Controls are numbered from the column at 0, so the entry has to come first in it to be
    // controls[1], where a FileDialog has its path.
    dialog.setLayout(column({entry("File:", path).setChoices(choices), open}));
    dialog.setDefaultButton(open);
    dialog.runLoop();
    return chosen;
}

} // namespace qarmo
