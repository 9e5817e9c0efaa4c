#pragma once

#include "platform/qt/presenter.h"

#include <QMdiArea>

namespace qarmo::qt {

/// The inside of the frame. It runs procedures side by side, and leads each key and click to the right one.
class Desktop : public QMdiArea {
public:
    Desktop();
    ~Desktop() override;

    /// Called when the active window, or what it shows, may have changed.
    std::function<void()> changed = [] {};

    /// Runs the procedure on a thread of its own. `finished` is called on the GUI thread after it has returned.
    void start(std::function<void()> procedure, std::function<void()> finished = {});

    /// From the one at the back to the active one.
    [[nodiscard]] std::vector<Presenter*> presenters() const;
    [[nodiscard]] ProcedureWindow* activeWindow() const;
    void activate(const Presenter* presenter);
    void activateNext();
    /// Unwinds every procedure, and waits for those that are busy.
    void stopAll();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Running {
        std::unique_ptr<Presenter> presenter;
        std::function<void()> finished;
    };

    [[nodiscard]] Presenter* active() const;
    [[nodiscard]] Presenter* ownerOfKeys(const QWidget& receiver, const QKeyEvent& key) const;
    bool filterClick(QWidget& receiver);
    void arrange();
    void dropFinished();

    std::vector<Running> running_;
};

} // namespace qarmo::qt
