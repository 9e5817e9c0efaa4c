// The module that tests without Qt load to draw their windows. See tests/support/pictures.h.

#include "platform/qt/desktop.h"
#include "platform/qt/look.h"
#include "platform/qt/offscreen.h"
#include "platform/qt/paper.h"

#include <QApplication>
#include <filesystem>

using namespace qarmo;
using namespace qarmo::qt;

// The C linkage keeps the name unmangled, so that a loader can look it up as plain "drawWindows".
extern "C" void drawWindows(const Screen::State& state, const std::string& file) {
    constexpr QSize frameBars{0, 110}; // title, menus, toolbar and status bar
    startOffscreen();
    Desktop desktop;
    desktop.resize(smallestScreen - frameBars);
    desktop.show();
    QApplication::setActiveWindow(&desktop);

    // Declared after the desktop, so the windows are destroyed before the desktop they refer to.
    std::vector<std::unique_ptr<ProcedureWindow>> windows;
    for (const auto& view : state.windows)
        if (view->style != WindowStyle::FileDialog)
            windows.push_back(std::make_unique<ProcedureWindow>(desktop, view, ProcedureWindow::Link{}));
    // With nothing but file dialogs, no picture is written. Past this point state.windows has a
    // last element too.
    if (windows.empty())
        return;
    QApplication::processEvents();
    windows.back()->takeFocus();
    QApplication::processEvents();

    // A window of 400 by 300 in the top left corner gives a picture of 408 by 308, because the
    // margin outside the desktop is clipped.
    QRect covered;
    for (const auto& window : windows)
        covered |= window->geometry();
    // A bare file name has an empty parent path; made absolute, it yields the current folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!desktop.grab(covered.marginsAdded({8, 8, 8, 8}) & desktop.rect()).save(toQt(file), "PNG"))
        throw std::runtime_error{"The picture " + file + " cannot be written."};
    for (const ControlView& control : state.windows.back()->controls)
        if (control.document)
            writePdf(*control.document, std::filesystem::path{file}.replace_extension("pdf"));
}
