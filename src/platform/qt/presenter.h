#pragma once

#include "platform/qt/procedure_window.h"
#include "platform/window/screen.h"

#include <QPointer>
#include <QTimer>

class QFileDialog;

namespace qarmo::qt {

/// Runs one procedure on its own Screen, and keeps that screen's windows in step with it.
class Presenter : public QObject {
public:
    /// `changed` is called on the GUI thread whenever the windows have changed.
    Presenter(QMdiArea& area, std::function<void()> procedure, std::function<void()> changed);
    ~Presenter() override;

    [[nodiscard]] const std::vector<std::unique_ptr<ProcedureWindow>>& windows() const { return windows_; }
    /// The one that takes input; null while there is none or a file is being chosen.
    [[nodiscard]] ProcedureWindow* front() const;
    [[nodiscard]] bool isWaiting() const { return waiting_; }
    /// It has been waiting for long enough to say so.
    [[nodiscard]] bool looksBusy() const { return waiting_ && !busyDelay_.isActive(); }
    [[nodiscard]] bool takesClicks() const { return !looksBusy() && heldKeys_.empty(); }
    [[nodiscard]] bool isFinished() const { return finished_; }
    /// What its procedure waits for, as its screen says; empty while it waits for nobody.
    [[nodiscard]] const std::string& waitingFor() const { return waitingFor_; }

    /// Keys that come while the procedure is busy are held, and go to whatever has the focus afterwards.
    void takeKey(const QKeyEvent& key);
    void noteActivation();
    /// But not those of a window that is being edited.
    void refreshLists();

protected:
    /// The screen has a new state.
    void customEvent(QEvent* event) override;

private:
    void post(Input input);
    void closeWindowsGoneFrom(const Screen::State& state);
    void showWindow(const std::shared_ptr<const WindowView>& view);
    void chooseFile(const WindowView& view);
    void deliverHeldKeys();

    QMdiArea& area_;
    std::function<void()> changed_;
    std::vector<std::unique_ptr<ProcedureWindow>> windows_;
    QPointer<QFileDialog> fileDialog_;
    std::deque<std::unique_ptr<QKeyEvent>> heldKeys_;
    QTimer busyDelay_;
    bool waiting_ = true;
    bool finished_ = false;
    int beeps_ = 0;
    std::string waitingFor_;
    Screen screen_; ///< last, because its thread starts at once
};

} // namespace qarmo::qt
