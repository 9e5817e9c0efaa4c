#pragma once

#include "platform/window/view.h"

#include <QSize>
#include <QString>
#include <string>

class QLabel;
class QWidget;

namespace qarmo::qt {

/// The smallest screen that every window must fit.
inline constexpr QSize smallestScreen{1366, 768};

/// Sets the style, colours and font of the application.
void applyLook();

/// A family that is not installed gives way to that of the application.
void applyFont(QWidget& widget, const Font& font);

inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

/// A label that never takes its text for markup.
QLabel* plainLabel(const QString& text = {});
void setPlainTip(QWidget& widget, const std::string& tip);
/// In pixels, of that many digits or ordinary letters.
int widthOf(const QWidget& widget, int characters);

} // namespace qarmo::qt
