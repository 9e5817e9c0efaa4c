#include "platform/qt/offscreen.h"

#include "platform/qt/look.h"

#include <QApplication>

namespace qarmo::qt {

void startOffscreen() {
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    // The platform warns of everything that only a real display can do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    static int count = 1;
    static char name[] = "qarmo";
    static char* arguments[]{name, nullptr};
    new QApplication{count, arguments};
    applyLook();
}

} // namespace qarmo::qt
