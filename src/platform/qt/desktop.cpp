/*
 * Runs presenters side by side in one MDI area and routes keys and clicks among them. The order of
 * running_ is the shared state: its last entry is the active presenter, and the windows are
 * stacked to match. An event filter on the whole application gives key presses to the active
 * presenter and moves a clicked one to the end of the list. Activating and finishing change the
 * list first and then call arrange(), which brings stacking, focus and cursor into line with it.
 */
#include "platform/qt/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace qarmo::qt {
namespace {

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

} // namespace

Desktop::Desktop() {
    setBackground(QColor{0x8d99a8});
    setOption(DontMaximizeSubWindowOnActivation);
    qApp->installEventFilter(this);
}

Desktop::~Desktop() {
    // Done while the base class is still whole, because the presenters refer to this object and
    // closing their windows causes events for it.
    stopAll();
}

// The old list is a temporary that destroys its presenters at the end of the statement; their
// finished callbacks are dropped uncalled.
void Desktop::stopAll() {
    // Out of the list first, because closing windows causes events.
    std::exchange(running_, {});
}

void Desktop::start(std::function<void()> procedure, std::function<void()> finished) {
    // The callback may be running inside the presenter that has finished, so its removal waits for
    // the event loop. Several calls may be queued for one presenter; dropFinished() ignores those
    // that find nothing.
    auto presenter = std::make_unique<Presenter>(*this, std::move(procedure), [this] {
        arrange();
        if (std::ranges::any_of(presenters(), &Presenter::isFinished))
            QTimer::singleShot(0, this, [this] { dropFinished(); });
    });
    running_.push_back({std::move(presenter), std::move(finished)});
    setFocus(); // from the menu bar, so that keys are held for the window to come
    // Without a window manager nobody else gives the frame the keyboard, and no focus would be drawn.
    activateWindow();
    changed();
}

void Desktop::dropFinished() {
    const auto done = std::ranges::find_if(running_, [](const Running& each) { return each.presenter->isFinished(); });
    if (done == running_.end())
        return;
    // Kept until the function ends, so that finished() sees a list without this entry and may
    // start another procedure while no iterator is in use.
    const Running last = std::move(*done);
    running_.erase(done);
    arrange();
    if (active())
        active()->noteActivation();
    if (last.finished)
        last.finished();
}

std::vector<Presenter*> Desktop::presenters() const {
    std::vector<Presenter*> all;
    for (const Running& each : running_)
        all.push_back(each.presenter.get());
    return all;
}

Presenter* Desktop::active() const {
    return running_.empty() ? nullptr : running_.back().presenter.get();
}

ProcedureWindow* Desktop::activeWindow() const {
    return active() ? active()->front() : nullptr;
}

void Desktop::activate(const Presenter* presenter) {
    const auto found = std::ranges::find(running_, presenter, [](const Running& each) { return each.presenter.get(); });
    if (found == running_.end() || presenter == active())
        return;
    // With A, B, C and A chosen, the order becomes B, C, A: the others keep their places among
    // themselves.
    std::rotate(found, found + 1, running_.end());
    arrange();
    active()->noteActivation();
}

void Desktop::activateNext() {
    if (!running_.empty())
        activate(running_.front().presenter.get());
}

/// Qt activates whichever window was last shown; here the order of the presenters decides.
void Desktop::arrange() {
    QList<QMdiSubWindow*> wanted;
    for (const Presenter* presenter : presenters())
        for (const auto& window : presenter->windows())
            wanted << window.get();
    // Both lists run from bottom to top, so raising each window in turn leaves the active one
    // uppermost.
    if (subWindowList(StackingOrder) != wanted)
        for (QMdiSubWindow* window : wanted)
            window->raise();

    // Moving the focus now would take the keyboard from the menu.
    const bool menuIsOpen = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (ProcedureWindow* front = activeWindow(); front && !menuIsOpen) {
        if (currentSubWindow() != front)
            setActiveSubWindow(front);
        if (!active()->isWaiting())
            front->takeFocus();
    }
    window()->setAttribute(Qt::WA_KeyboardFocusChange); // buttons show that they have the focus
    viewport()->setCursor(active() && active()->looksBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
    changed();
}

Presenter* Desktop::ownerOfKeys(const QWidget& receiver, const QKeyEvent& key) const {
    if (receiver.window() != window() || qobject_cast<const QMenuBar*>(&receiver) || isModifier(key.key()) ||
        QApplication::activePopupWidget())
        return nullptr;
    return active();
}

bool Desktop::eventFilter(QObject* receiver, QEvent* event) {
    // Qt sends a key to the native window object before the widget; handling it there too would
    // count it twice.
    if (!receiver->isWidgetType())
        return QMdiArea::eventFilter(receiver, event);
    auto& widget = static_cast<QWidget&>(*receiver);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A window's mnemonic goes before that of a menu.
        if (auto& key = static_cast<QKeyEvent&>(*event); const Presenter* owner = ownerOfKeys(widget, key)) {
            // An accepted override makes Qt deliver the key as an ordinary key press instead of
            // opening a menu, so it can be held for the coming window.
            const bool typedAhead = key.modifiers() == Qt::AltModifier && owner->isWaiting() && !owner->looksBusy();
            if (typedAhead || (owner->front() && owner->front()->mnemonicOf(key))) {
                event->accept();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        if (auto& key = static_cast<QKeyEvent&>(*event); Presenter* owner = ownerOfKeys(widget, key)) {
            owner->takeKey(key);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (filterClick(widget))
            return true;
        break;
    default:
        break;
    }
    return QMdiArea::eventFilter(receiver, event);
}

/// A click brings its procedure to the front. It goes no further in a window that is covered or busy.
bool Desktop::filterClick(QWidget& receiver) {
    // Walks a copy of the list, since activate() reorders running_.
    for (Presenter* presenter : presenters()) {
        for (const auto& window : presenter->windows()) {
            // The sub-window itself is the receiver only on its border, which still works in the
            // front window while its procedure takes no clicks.
            const bool onBorder = window.get() == &receiver;
            if (!onBorder && !window->isAncestorOf(&receiver))
                continue;
            activate(presenter);
            return window.get() != presenter->front() || (!onBorder && !presenter->takesClicks());
        }
    }
    return false;
}

void Desktop::resizeEvent(QResizeEvent* event) {
    QMdiArea::resizeEvent(event);
    for (const Presenter* presenter : presenters())
        for (const auto& window : presenter->windows())
            window->keepInsideFrame();
}

} // namespace qarmo::qt
