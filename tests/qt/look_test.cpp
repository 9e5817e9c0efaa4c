// How windows look in the real frame: where the focus is, and that they keep their size.

#include "frame/dialog.h"
#include "host/frame.h"
#include "keyboard.h"
#include "organisation/organisation.h"
#include "payroll/payroll.h"
#include "platform/access/kit.h"
#include "platform/qt/offscreen.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <ranges>

namespace qarmo::qt {
namespace {

// Opens procedures inside the host's real frame, so that sizes, focus and drawing are those of the
// whole program.
class Look : public WindowTest {
protected:
    Look() {
        startOffscreen();
        frame.emplace().resize(1366, 768);
        frame->show();
        // Qt gives the keyboard focus only to widgets of the active window, so keys and focus
        // checks have to wait for this.
        waitUntil([&] { return frame->isActiveWindow(); });
    }

    void open(std::function<void()> procedure) {
        frame->desktop().start(std::move(procedure));
        waitUntilIdle(frame->desktop());
    }

    void type(const std::string& keys) {
        pressKeys(*frame, keys);
        waitUntilIdle(frame->desktop());
    }

    // Throws where there is no window, so that a test fails with a reason instead of following a
    // null pointer. Ask again after keys that may close or open a window.
    [[nodiscard]] ProcedureWindow& window() const {
        ProcedureWindow* window = frame->desktop().activeWindow();
        if (!window)
            throw std::runtime_error{"No window is open."};
        return *window;
    }

    /// The pixels of the two around the control, as the window draws them.
    [[nodiscard]] std::vector<QRgb> around(const QImage& drawn, const QWidget& control) const {
        // Brings the control into the coordinates of the window's picture. The control has to lie
        // at least two pixels inside the window's edge, or the ring would leave the picture.
        const QRect inside{control.mapTo(&window(), QPoint{0, 0}), control.size()};
        std::vector<QRgb> pixels;
        // Two more pixels on each side: a control of 100 by 20 gives 104 * 24 - 100 * 20 = 496
        // pixels. They come in a fixed order, so two pictures can be compared pixel by pixel while
        // the control keeps its size and place.
        const QRect outside = inside.adjusted(-2, -2, 2, 2);
        for (int y = outside.top(); y <= outside.bottom(); ++y)
            for (int x = outside.left(); x <= outside.right(); ++x)
                if (!inside.contains(x, y))
                    pixels.push_back(drawn.pixel(x, y));
        return pixels;
    }

    /// Tabs through the window: each control must be framed while it has the focus, and only then.
    void expectFramedFocus(const std::vector<QWidget*>& controls) {
        std::map<QWidget*, std::vector<QRgb>> focused;
        std::map<QWidget*, std::vector<QRgb>> unfocused;
        // Two rounds, with the picture taken before the Tab, so that the focus the window opened
        // with counts too. Later pictures replace earlier ones, which leaves the last look of each
        // control in either state.
        for (std::size_t step = 0; step < 2 * controls.size(); ++step) {
            const QImage drawn = window().grab().toImage();
            for (QWidget* control : controls)
                (control->hasFocus() ? focused : unfocused)[control] = around(drawn, *control);
            type("Tab");
        }
        for (QWidget* control : controls) {
            SCOPED_TRACE(control->metaObject()->className() + (" " + control->objectName()).toStdString());
            // A control that Tab does not reach, or that the focus does not leave, ends the check
            // here; the comparison below needs both pictures.
            ASSERT_TRUE(focused.contains(control) && unfocused.contains(control));
            const auto& frame = focused[control];
            const auto changed =
                std::ranges::count_if(std::views::iota(std::size_t{0}, frame.size()),
                                      [&](std::size_t at) { return frame[at] != unfocused[control][at]; });
            // More than three quarters of the ring must change, 373 of 496 pixels in the example
            // above. A mark along one side is not enough; it takes a frame.
            EXPECT_GT(changed, frame.size() * 3 / 4);
        }
    }

    // Optional so that it can be built in the constructor's body, after startOffscreen().
    std::optional<host::Frame> frame;
};

TEST_F(Look, FramesTheFocusInTheSignInAndOnAnEmptyList) {
    open([] { signIn(); });
    std::vector<QWidget*> controls;
    for (QLineEdit* entry : window().findChildren<QLineEdit*>())
        controls.push_back(entry);
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>())
        if (button->isVisible())
            controls.push_back(button);
    // The exact count keeps the check from passing over a control that was not found.
    ASSERT_EQ(controls.size(), 4);
    expectFramedFocus(controls);
    type("Esc");

    open(TPYGrade);
    controls = {window().findChild<QTableView*>()};
    // Hidden and disabled buttons cannot take the focus, so they are left out of the round.
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().contains("Exit"))
            controls.push_back(button);
    ASSERT_EQ(controls.size(), 2);
    expectFramedFocus(controls);
}

TEST_F(Look, ShowsTheFocusOfAButtonOutsideTheWindowsToo) {
    // A plain QWidget rather than a procedure window, so the look of the focus must not depend on
    // one. The layout hands both buttons to this widget, which deletes them.
    QWidget dialog;
    auto* layout = new QHBoxLayout{&dialog};
    auto* first = new QPushButton{"Save"};
    auto* second = new QPushButton{"Cancel"};
    layout->addWidget(first);
    layout->addWidget(second);
    dialog.show();
    dialog.activateWindow();
    waitUntil([&] { return dialog.isActiveWindow(); });
    first->setFocus();
    // The same button is drawn with the focus and then without it, so only the focus can make the
    // two pictures differ.
    const QImage focused = first->grab().toImage();
    second->setFocus();
    EXPECT_NE(first->grab().toImage(), focused);
}

TEST_F(Look, KeepsTheSizeOfAWindowWhenATabOrAChoiceShowsOtherControls) {
    given("insert into PY_PmtPeriod (PmtID, PmtDate, Description, Monthly_, AnnualBonus1_, AnnualBonusCuttoffDate)"
          "    values (1, current_date, 'Salary', 1, 0, null), (2, current_date, 'Bonus', 0, 1, current_date)");
    Glo.CurrentPmt = 1;
    for (const auto& [procedure, keys] : {std::pair{&ChangePmtPeriod, "Down Up Down"}, {&TPYApproval, "Ctrl+PgDown"}}) {
        open(procedure);
        // Later sizes are compared with this one, not with the one before, so that growth in small
        // steps is found as well. The keys go one at a time, since a window could change at the
        // first Down and be back at its size after the Up.
        const QSize opened = window().size();
        for (const QString& key : QString{keys}.split(' ')) {
            type(key.toStdString());
            EXPECT_EQ(window().size(), opened)
                << window().windowTitle().toStdString() << " after " << key.toStdString();
        }
        type("Esc");
    }
}

TEST_F(Look, GivesNoRoomToAControlThatIsHiddenForGood) {
    TextField name;
    std::vector<QSize> sizes;
    // The first round is the dialog without the second control, the second round the one with it
    // hidden. Esc closes each before the next opens, so that window() measures the right one.
    for (const bool withHidden : {false, true}) {
        open([&] {
            runDialog("Sample", {.content = withHidden ? Controls{entry("Name:", name), textBox("Notes:", name).hide()}
                                                       : Controls{entry("Name:", name)}});
        });
        sizes.push_back(window().size());
        type("Esc");
    }
    EXPECT_EQ(sizes[1], sizes[0]);
}

} // namespace
} // namespace qarmo::qt
