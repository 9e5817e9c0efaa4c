#pragma once

#include <QPointer>
#include <QWidget>

namespace qarmo::qt {

/// Frames the control of a window that has the focus, whatever its kind: an entry, a button, a list without rows.
/// The style draws the frame around the control, where it hides nothing of it.
class FocusRing : public QWidget {
public:
    /// It stands above everything in `window`, which holds the controls.
    explicit FocusRing(QWidget& window);

    /// Null for none. The ring shows only while the control has the keyboard, so not in a window behind another.
    void follow(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void watch(bool on);
    void place();
    [[nodiscard]] int ringWidth() const;

    QPointer<QWidget> control_;
};

} // namespace qarmo::qt
