/*
 * Keeps the font given to ds_SetDefaultFont() and applies it as a KitWindow is constructed, so it
 * has to be set before the window is made.
 */
#include "platform/access/kit_window.h"

#include "platform/access/kit.h"
#include "platform/tenvi/session.h"

namespace qarmo {
namespace {

Shared<Font> defaultFont;

} // namespace

void ds_SetDefaultFont(Font font) {
    defaultFont = std::move(font);
}

KitWindow::KitWindow(std::string name, std::string caption)
    : WindowManager{std::move(name), std::move(caption), Request::None} {
    setFont(defaultFont.get());
}

} // namespace qarmo
