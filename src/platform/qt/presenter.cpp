/*
 * Carries input from the windows to a procedure and brings its new states back to them. The screen
 * announces a state by posting an event to this object, and customEvent() then updates the windows
 * on the GUI thread. Between an input and the next state that is not busy, waiting_ is set and
 * keys queue up in heldKeys_. They are delivered one by one, until one of them sets the procedure
 * to work again.
 */
#include "platform/qt/presenter.h"

#include "platform/qt/look.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMdiArea>

namespace qarmo::qt {

using namespace std::chrono_literals;

Presenter::Presenter(QMdiArea& area, std::function<void()> procedure, std::function<void()> changed)
    : area_{area}, changed_{std::move(changed)}, screen_{std::move(procedure), [this] {
                                                             // postEvent() may be called from any thread; the
                                                             // event loop of this object's thread handles the
                                                             // event later.
                                                             QCoreApplication::postEvent(this,
                                                                                         new QEvent{QEvent::User});
                                                         }} {
    busyDelay_.setSingleShot(true);
    // Also sets the interval that the plain start() in post() uses again.
    busyDelay_.start(300ms);
    connect(&busyDelay_, &QTimer::timeout, [this] {
        if (front())
            front()->showBusy(true);
        changed_();
    });
}

Presenter::~Presenter() {
    // Windows and dialog go while screen_ still exists. As the last member it would otherwise be
    // destroyed first, and the windows' links refer to it.
    delete fileDialog_;
    windows_.clear();
}

ProcedureWindow* Presenter::front() const {
    return windows_.empty() || fileDialog_ ? nullptr : windows_.back().get();
}

void Presenter::post(Input input) {
    // Only the first input of a wait starts the delay. With inputs at 0 and 200 ms, the busy sign
    // is due at 300 ms, not at 500.
    if (!std::exchange(waiting_, true))
        busyDelay_.start();
    screen_.post(std::move(input));
}

void Presenter::customEvent(QEvent*) {
    const Screen::State state = screen_.state();
    // Compares counts, so three beeps since the last event sound as one.
    if (std::exchange(beeps_, state.beeps) != state.beeps)
        QApplication::beep();
    closeWindowsGoneFrom(state);
    waitingFor_ = state.waitingFor;
    // The views of a busy procedure may be older than what the user has typed.
    if (state.busy) {
        if (front())
            front()->showBusy(looksBusy());
        changed_();
        return;
    }

    // Cleared before anything is shown or entered, because the windows ask for it through
    // isWaiting and held keys move only without it.
    waiting_ = false;
    finished_ = state.finished;
    busyDelay_.stop();
    for (const auto& view : state.windows)
        showWindow(view);
    changed_();
    // Comes before the held keys, so that they meet a control that has already been entered.
    if (front())
        front()->enterFocusedControl();
    deliverHeldKeys();
}

void Presenter::closeWindowsGoneFrom(const Screen::State& state) {
    std::erase_if(windows_, [&](const auto& window) {
        return std::ranges::none_of(state.windows, [&](const auto& view) { return view->id == window->view().id; });
    });
}

void Presenter::showWindow(const std::shared_ptr<const WindowView>& view) {
    if (view->style == WindowStyle::FileDialog)
        return chooseFile(*view);
    for (const auto& window : windows_) {
        if (window->view().id == view->id) {
            window->showBusy(false);
            return window->show(view);
        }
    }
    ProcedureWindow::Link link{
        .post = [this](Input input) { post(std::move(input)); },
        .placed = [this, id = view->id](const Placement& place) { screen_.setPlacement(id, place); },
        .isWaiting = [this, id = view->id] { return waiting_ || !front() || front()->view().id != id; }};
    windows_.push_back(std::make_unique<ProcedureWindow>(area_, view, std::move(link)));
}

void Presenter::chooseFile(const WindowView& view) {
    // Later states may still contain the dialog's view, and must not open a second one.
    if (fileDialog_)
        return;
    constexpr int pathEntry = 1;
    const ControlView& path = view.controls.at(pathEntry);
    QStringList masks;
    for (const std::string& mask : path.choices)
        masks << toQt(mask);
    fileDialog_ = new QFileDialog{&area_, toQt(view.title), toQt(path.text), masks.join(";;")};
    fileDialog_->setFileMode(QFileDialog::ExistingFile);
    connect(fileDialog_, &QDialog::finished, this, [this, id = view.id](int result) {
        // Cancelling answers with Close. A chosen file answers with Enter and carries its path as
        // an edit of the path entry.
        Input answer{.kind = Input::Kind::Close, .window = id};
        if (result == QDialog::Accepted) {
            answer.kind = Input::Kind::Key;
            answer.key = Keystroke::Enter;
            answer.edit = {pathEntry, fileDialog_->selectedFiles().value(0).toStdString()};
        }
        std::exchange(fileDialog_, nullptr)->deleteLater();
        post(answer);
    });
    // Keys typed before the dialog came up were not meant for the window that follows it.
    heldKeys_.clear();
    fileDialog_->show();
}

void Presenter::takeKey(const QKeyEvent& key) {
    if (fileDialog_)
        return;
    // A key that is held down must not run on after it is let go.
    if (key.isAutoRepeat() && !heldKeys_.empty())
        return;
    // Qt destroys the event after its handler returns, so the queue keeps a copy.
    heldKeys_.emplace_back(key.clone());
    deliverHeldKeys();
}

void Presenter::deliverHeldKeys() {
    // The condition is read again after each key. If the first of two held keys posts an input,
    // waiting_ is set and the second stays for the next state.
    while (!waiting_ && front() && !heldKeys_.empty()) {
        const auto key = std::move(heldKeys_.front());
        heldKeys_.pop_front();
        // An open popup, such as a drop-down list, gets the key if it belongs to the front window.
        if (QWidget* popup = QApplication::activePopupWidget(); popup && front()->isAncestorOf(popup->parentWidget()))
            QApplication::sendEvent(popup->focusWidget() ? popup->focusWidget() : popup, key.get());
        else
            front()->takeKey(*key);
    }
}

void Presenter::noteActivation() {
    if (front())
        front()->send({.kind = Input::Kind::Activate});
}

void Presenter::refreshLists() {
    for (const auto& window : windows_)
        if (!window->wasEdited())
            window->send({.kind = Input::Kind::Refresh});
}

} // namespace qarmo::qt
