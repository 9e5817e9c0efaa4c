/*
 * Draws the style's focus frame around one control, from an overlay that lets the mouse through
 * and never takes the focus. follow() names the control; an event filter on it and the widgets
 * around it calls place() when one of them moves, and repaints when the focus comes or goes.
 * Painting checks the focus again, so the ring can be shown and yet draw nothing.
 */
#include "platform/qt/focus_ring.h"

#include <QEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace qarmo::qt {

FocusRing::FocusRing(QWidget& window) : QWidget{&window} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoChildEventsForParent);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

int FocusRing::ringWidth() const {
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
}

void FocusRing::follow(QWidget* control) {
    if (control == control_)
        return;
    // The old filters must go while control_ still leads to the widgets that carry them.
    watch(false);
    control_ = control;
    watch(true);
    place();
}

/// Whatever moves the control or one of the widgets around it moves the ring too.
void FocusRing::watch(bool on) {
    // Stops below the window, because the ring is its child and moves along with it.
    for (QWidget* widget = control_; widget && widget != parentWidget(); widget = widget->parentWidget())
        on ? widget->installEventFilter(this) : widget->removeEventFilter(this);
}

void FocusRing::place() {
    if (!control_ || !control_->isVisible())
        return hide();
    const int margin = ringWidth();
    // With a margin of 2, a control at 10,10 of 100 by 20 gets a ring at 8,8 of 104 by 24.
    setGeometry(QRect{control_->mapTo(parentWidget(), QPoint{0, 0}), control_->size()}.adjusted(-margin, -margin,
                                                                                                margin, margin));
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_FocusFrame_Mask, &option, this, &mask))
        setMask(mask.region);
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    case QEvent::ParentChange:
    case QEvent::Destroy:
        if (watched == control_)
            follow(nullptr);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (!control_ || !control_->hasFocus())
        return;
    // The part of a control that a scroll area shows, and the ring around that part only.
    const int margin = ringWidth();
    const QRect shown = control_->visibleRegion().boundingRect();
    if (shown.isEmpty())
        return;
    QStylePainter painter{this};
    // The visible part is in the control's coordinates, and the control begins one margin inside
    // the ring, hence the shift before the part is widened.
    painter.setClipRect(shown.translated(margin, margin).adjusted(-margin, -margin, margin, margin));
    QStyleOption option;
    option.initFrom(this);
    painter.drawControl(QStyle::CE_FocusFrame, option);
}

} // namespace qarmo::qt
