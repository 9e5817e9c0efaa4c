#pragma once

#include "platform/framework/request.h"
#include "platform/window/window.h"

namespace qarmo {

class Table;

/// A window that is called with a request and gives a response, and that opens where it was last closed.
class WindowManager : public Window {
public:
    WindowManager(std::string name, std::string caption, Request request);

    static WindowManager& current();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Request request() const { return request_; }

    /// Opens the window and returns when it has closed. Cancelled, unless finish() said otherwise.
    virtual Response run();
    /// Closes the window with this response, when the present event is done.
    void finish(Response response);

    /// A button that closes the window with cancelled; Esc and the close box press it.
    Control exitButton(std::string caption = "Exit");

    /// Whether its gate has a right of this name at all.
    [[nodiscard]] virtual bool guards(std::string_view) const { return false; }
    /// Says that the user lacks the right for what he asked: the window whose right it is, its key and the right.
    virtual void refuseWithout(std::string_view) const {}
    /// The buffer with the user's unsaved entries, which its lists must not load over.
    [[nodiscard]] virtual const Table* editedTable() const { return nullptr; }

protected:
    /// Asked by the exit button; it shows its own refusal.
    virtual bool mayExit() { return true; }
    void setRequest(Request request) { request_ = request; }

private:
    std::string name_;
    Request request_;
    Response response_ = Response::Cancelled;
};

} // namespace qarmo
