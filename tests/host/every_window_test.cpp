/*
 * Opens every listed procedure that has a window, and every captioned menu item, in a real frame
 * of 1366 by 768, and checks that no tab needs a scroll bar or changes the window's size. Both
 * tests hand a name and a callable to visit, which starts it on the desktop, waits until it is
 * idle, walks the tabs by keyboard and closes the window. The visits of a test share one frame, so
 * each ends by stopping what still runs.
 */
#include "host/frame.h"
#include "host/menus.h"
#include "keyboard.h"
#include "library/library.h"
#include "platform/qt/offscreen.h"
#include "support/all_procedures.h"

#include <QScrollArea>
#include <QScrollBar>

namespace qarmo::host {
namespace {

class EveryWindow : public BusyCompanyTest {
protected:
    EveryWindow() {
        qt::startOffscreen();
        frame.emplace().resize(1366, 768);
        frame->show();
        qt::waitUntil([&] { return frame->isActiveWindow(); });
    }

    void type(const std::string& keys) {
        qt::pressKeys(*frame, keys);
        qt::waitUntilIdle(frame->desktop());
    }

    /// Opens it, looks at each of its tabs and closes it. With QARMO_PICTURES set, each is drawn into that folder.
    void visit(const std::string& name, std::function<void()> procedure) {
        SCOPED_TRACE(name);
        frame->desktop().start(std::move(procedure));
        qt::waitUntilIdle(frame->desktop());
        qt::ProcedureWindow* window = frame->desktop().activeWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->view().style, WindowStyle::Normal)
            << window->view().controls.back().caption << window->view().controls.at(1).caption;
        const auto tabs = std::ranges::count(window->view().controls, ControlKind::Tab, &ControlView::kind);
        std::set<std::vector<int>> seen;
        const QSize opened = window->size();
        // Ends when a combination of front tabs comes up again, and at the latest after one round
        // more than there are tabs. A window without tabs gets one round, with an empty
        // combination.
        for (int tab = 0; tab <= tabs && seen.insert(tabsInFront(window->view())).second; ++tab) {
            const QScrollArea* scroller = window->findChild<QScrollArea*>();
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible());
            EXPECT_EQ(window->size(), opened) << "tab " << tab;
            if (const char* folder = std::getenv("QARMO_PICTURES"))
                window->grab().save(QString{"%1/%2-%3.png"}.arg(folder, name.c_str()).arg(tab + 1));
            type("Ctrl+PgDown");
        }
        type("Esc");
        // Esc may bring up a question instead of closing; Y answers it.
        if (frame->desktop().activeWindow())
            type("Y");
        EXPECT_FALSE(frame->desktop().activeWindow());
        frame->desktop().stopAll();
    }

    // The chosen tab of each sheet, in the order of the controls, so that two sheets in one window
    // are told apart.
    static std::vector<int> tabsInFront(const WindowView& view) {
        std::vector<int> chosen;
        for (const ControlView& control : view.controls)
            if (control.kind == ControlKind::Sheet)
                chosen.push_back(control.chosen);
        return chosen;
    }

    std::optional<Frame> frame;
};

TEST_F(EveryWindow, OpensFitsTheSmallestScreenAndCloses) {
    const auto rows = typicalRows();
    for (const ListedProcedure& procedure : listedProcedures())
        if (procedure.hasWindow)
            visit(procedure.name, [&] { procedure.call(rows); });
}

TEST_F(EveryWindow, OfTheMenusOpensFromThere) {
    for (const Menu& menu : menus())
        for (const MenuItem& item : menu.items)
            if (!item.caption.empty())
                visit("menu-" + item.launch.procedure, item.launch);
}

} // namespace
} // namespace qarmo::host
