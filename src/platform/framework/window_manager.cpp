/*
 * Runs a window from its saved placement to its response: finish() notes the response and closes,
 * and run() saves the last placement and returns it.
 */
#include "platform/framework/window_manager.h"

#include "platform/framework/ini.h"

namespace qarmo {

// The base takes its copy of the name first; only then is the name moved into name_.
WindowManager::WindowManager(std::string name, std::string caption, Request request)
    : Window{{.name = name, .title = std::move(caption)}}, name_{std::move(name)}, request_{request} {}

WindowManager& WindowManager::current() {
    return dynamic_cast<WindowManager&>(Window::current());
}

Response WindowManager::run() {
    const Placement last = runLoop(currentIni().fetch(name_));
    currentIni().update(name_, last);
    return response_;
}

void WindowManager::finish(Response response) {
    response_ = response;
    close();
}

Control WindowManager::exitButton(std::string caption) {
    const Control exit = button(std::move(caption), [this] {
        if (mayExit())
            finish(Response::Cancelled);
    });
    setCancelButton(exit);
    return exit;
}

} // namespace qarmo
