#include "platform/qt/look.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace qarmo::qt {
namespace {

constexpr int focusWidth = 2;

/// The toolkit's style, with a focus frame that can be seen on every kind of control, not only after a key.
class Look : public QProxyStyle {
public:
    Look() : QProxyStyle{"Fusion"} {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return focusWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask && option) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(answer))
                mask->region = ring(option->rect);
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

    /// Also in the toolkit's own dialogs, a button or box with the focus shows it, not only after a key was pressed.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool focused = option && option->state.testFlag(State_HasFocus);
        if (focused && ((element == PE_PanelButtonCommand &&
                         drawnAsAfterAKey<QStyleOptionButton>(element, option, painter, widget)) ||
                        (element == PE_FrameFocusRect &&
                         drawnAsAfterAKey<QStyleOptionFocusRect>(element, option, painter, widget))))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_FocusFrame)
            return QProxyStyle::drawControl(element, option, painter, widget);
        painter->save();
        painter->setClipRegion(ring(option->rect), Qt::IntersectClip);
        painter->fillRect(option->rect, option->palette.color(QPalette::Active, QPalette::Highlight));
        painter->restore();
    }

private:
    /// Draws the element as the toolkit does once a key was pressed, if its option is of that kind.
    template <class Option>
    bool drawnAsAfterAKey(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed)
            return false;
        Option shown = *typed;
        shown.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        return true;
    }

    static QRegion ring(const QRect& around) {
        return QRegion{around} - QRegion{around.adjusted(focusWidth, focusWidth, -focusWidth, -focusWidth)};
    }
};

} // namespace

void applyLook() {
    QApplication::setStyle(new Look);
    QApplication::setFont(QFont{"Liberation Sans", 9});

    QPalette palette{QColor{0xf1f2f4}, QColor{0xf1f2f4}};
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{0xf5f7fa});
    palette.setColor(QPalette::Highlight, QColor{0x2f6db0});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor{0xebedf0});
    // A disabled field still shows a value that the clerk must be able to read.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor{0x505660});
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor{0x707680});
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor{0x8a9099});
    QApplication::setPalette(palette);
    // A drop list draws its value as a button does its caption.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, palette.color(QPalette::Disabled, QPalette::Text));
    QApplication::setPalette(palette, "QComboBox");
}

void applyFont(QWidget& widget, const Font& font) {
    if (!font.family.empty())
        widget.setFont(QFont{{toQt(font.family), QApplication::font().family()}, font.points, font.weight});
}

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void setPlainTip(QWidget& widget, const std::string& tip) {
    widget.setToolTip(tip.empty() ? QString{} : "<p style='white-space:pre'>" + toQt(tip).toHtmlEscaped() + "</p>");
}

int widthOf(const QWidget& widget, int characters) {
    return widget.fontMetrics().horizontalAdvance('0') * characters;
}

} // namespace qarmo::qt
