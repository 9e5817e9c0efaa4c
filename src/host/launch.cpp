#include "host/launch.h"

#include "frame/gates.h"
#include "library/library.h"
#include "platform/database/failure.h"
#include "platform/window/messages.h"

namespace qarmo::host {

void Launch::operator()() const {
    showingErrors([this] {
        const Export* exported = QARMO::find(procedure);
        if (!exported)
            throw std::runtime_error{"The library has no procedure " + procedure + "."};
        // Before it asks for a row: a user who may not open the window is not made to choose one first.
        if (!mayOpen(procedure)) {
            GlobalResponse = Response::Cancelled;
            return;
        }
        if (const auto arguments = prepare()) {
            GlobalRequest = request;
            exported->call(*arguments);
        }
    });
}

void showingErrors(const std::function<void()>& step) {
    tellingFailure(step, [](const char* text, Failure) {
        beep();
        plainMessage(text, "Error", Icon::Stop);
    });
}

} // namespace qarmo::host
