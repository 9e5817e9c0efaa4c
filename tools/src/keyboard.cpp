/*
 * Plays key presses into the widgets of a frame and runs the event loop until the program has
 * caught up. pressKeys splits its text into words and passes named keys through pressNamed and the
 * letters of a text directly to press, which picks the widget that receives them. Pressing does
 * not wait for the procedures to answer, so a caller follows it with waitUntilIdle before looking
 * at the result.
 */
#include "keyboard.h"

#include "platform/qt/look.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QtTest/qtestkeyboard.h>

namespace qarmo::qt {
namespace {

// The popup is looked up for every key, so when one key opens a menu the next goes to that menu
// and not to the frame.
void press(QWidget& frame, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : &frame;
    QTest::sendKeyEvent(QTest::Click, target->focusWidget() ? target->focusWidget() : target, key, text, modifiers);
    // Off screen, nobody hands the keyboard back after a menu.
    if (target != &frame && !QApplication::activePopupWidget())
        frame.activateWindow();
}

void pressNamed(QWidget& frame, const QString& name) {
    const QKeySequence keys{name};
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw std::runtime_error{"There is no key named " + name.toStdString() + "."};
    const Qt::Key key = keys[0].key();
    // Keys up to the tilde stand for characters and carry a text, so Alt+O sends "o". Tab and
    // Insert have codes far above it and send none, as does anything with Ctrl.
    const bool types = key <= Qt::Key_AsciiTilde && !keys[0].keyboardModifiers().testFlag(Qt::ControlModifier);
    press(frame, key, types ? QString{QChar{key}}.toLower() : QString{}, keys[0].keyboardModifiers());
}

} // namespace

void pressKeys(QWidget& frame, const std::string& keys) {
    for (QString word : toQt(keys).split(' ', Qt::SkipEmptyParts)) {
        if (!word.startsWith("text:")) {
            pressNamed(frame, word);
            continue;
        }
        // The order of the replacements matters: "A__B_C" first becomes "A", two blanks, "B C",
        // and then "A_B C". The words were split at blanks, so two in a row can only come from two
        // underscores.
        for (const QChar letter : word.remove(0, 5).replace('_', ' ').replace("  ", "_"))
            press(frame, static_cast<Qt::Key>(letter.toUpper().unicode()), letter);
    }
}

void waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer limit{std::chrono::seconds{30}};
    // Twice in a row, because one event may only post the next.
    for (int held = 0; held < 2; held = condition() ? held + 1 : 0) {
        if (limit.hasExpired())
            throw std::runtime_error{"The windows did not come to the state that was waited for."};
        QThread::msleep(1);
        QApplication::processEvents();
    }
}

void waitUntilIdle(const Desktop& desktop) {
    waitUntil([&] {
        // A finished procedure counts as busy until the desktop no longer lists it. With no
        // procedures at all the desktop is idle.
        return std::ranges::none_of(desktop.presenters(),
                                    [](const Presenter* each) { return each->isWaiting() || each->isFinished(); });
    });
}

} // namespace qarmo::qt
