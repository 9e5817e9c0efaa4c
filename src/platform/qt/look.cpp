#include "platform/qt/look.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

namespace qarmo::qt {

void applyLook() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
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
