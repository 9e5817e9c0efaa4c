#pragma once

#include "platform/window/view.h"

#include <QIcon>

namespace qarmo::qt {

QIcon iconOf(Icon icon);
QIcon iconOf(Action action);
QIcon tickIcon();
QIcon programIcon();

/// As menus and the toolbar word it.
QString captionOf(Action action);

} // namespace qarmo::qt
