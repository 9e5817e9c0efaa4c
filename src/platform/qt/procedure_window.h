#pragma once

#include "platform/qt/content.h"
#include "platform/qt/focus_ring.h"

#include <QMdiSubWindow>

class QProgressBar;
class QScrollArea;

namespace qarmo::qt {

/// Draws one WindowView inside the frame.
class ProcedureWindow : public QMdiSubWindow, public ControlOwner {
public:
    /// The way back to the procedure. A window that is only drawn needs none.
    struct Link {
        std::function<void(Input)> post = [](const Input&) {};
        std::function<void(const Placement&)> placed = [](const Placement&) {};
        std::function<bool()> isWaiting = [] { return false; };
    };

    ProcedureWindow(QMdiArea& area, std::shared_ptr<const WindowView> view, Link link);
    ~ProcedureWindow() override;

    [[nodiscard]] const WindowView& view() const { return *view_; }
    void show(std::shared_ptr<const WindowView> view);
    void showBusy(bool busy);
    /// Gives the keyboard to the control that the view names.
    void takeFocus();
    /// Selects the text of that control if the keyboard has just led to it.
    void enterFocusedControl();
    void keepInsideFrame();
    [[nodiscard]] Placement placement() const;

    void takeKey(QKeyEvent& key);
    [[nodiscard]] std::optional<Input> mnemonicOf(const QKeyEvent& key) const;
    /// Something was typed that the procedure has not seen yet.
    [[nodiscard]] bool hasTyping() const { return typedIn_ >= 0; }
    /// It may hold entries that are not saved.
    [[nodiscard]] bool wasEdited() const;

    void send(Input input) override;
    void noteTyping(int control) override;
    void noteColumns(int control, const QString& layout) override;
    [[nodiscard]] bool isBeingTypedIn(int control) const override { return typedIn_ == control; }
    [[nodiscard]] bool isWaiting() const override { return link_.isWaiting(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] Control* focusedControl() const;
    [[nodiscard]] std::optional<Keystroke> keystrokeOf(const QKeyEvent& key) const;
    [[nodiscard]] QSize sizeFor(QSize content) const;
    void place();
    void growToFit();
    void reportPlacement();
    void showTitle();

    std::shared_ptr<const WindowView> view_;
    Link link_;
    int typedIn_ = -1;
    int enteredControl_ = -1; ///< has the focus, and its selection is the user's own
    bool edited_ = false;
    bool placed_ = false;
    QStringList columnLayouts_; ///< by control number
    QSize neededSize_;
    QScrollArea* scroller_;
    FocusRing* focusRing_ = nullptr;
    QProgressBar* busyBar_;
    QWidget* footer_;
    Content* content_;
};

} // namespace qarmo::qt
