#pragma once

#include "frame/gates.h"
#include "platform/framework/errors.h"
#include "platform/framework/file_drop.h"
#include "platform/framework/window_manager.h"
#include "platform/tenvi/config.h"
#include "platform/tenvi/session.h"
#include "platform/window/messages.h"

#include <map>
#include <optional>

namespace qarmo {

/// Names a procedure: "TPYGrade", or {"FPYLeave", "Error on FPYLeave - "}.
struct ProcedureName {
    ProcedureName(const char* name) : ProcedureName{std::string{name}} {}
    ProcedureName(const std::string& name) : ProcedureName{name, "Error - " + name + " "} {}
    ProcedureName(std::string name, std::string errorPrefix)
        : name{std::move(name)}, errorPrefix{std::move(errorPrefix)} {}

    std::string name;
    /// Stands before the database's text in its error messages.
    std::string errorPrefix;
};

/// The life that all window procedures share. It applies the gate of the procedure so named, takes the request
/// and answers in GlobalResponse. An error that escapes `body` beeps, is shown behind the error prefix and abandons
/// the procedure, which then answers cancelled.
void runProcedure(const ProcedureName& name, const std::function<Response()>& body);

/// Runs a window class as a procedure. Its constructor may read the database and sets the layout.
template <class WindowClass, class... Arguments>
void runWindow(const ProcedureName& name, Arguments&&... arguments) {
    runProcedure(name, [&] { return WindowClass{std::forward<Arguments>(arguments)...}.run(); });
}

/// The window of the running procedure, with its rights. ListWindow, Dialog and Form are its usual shapes.
class Procedure : public WindowManager {
public:
    explicit Procedure(std::string caption);

    Response run() override;

    /// Of its own gate, or of another procedure's as rightOf() names it.
    [[nodiscard]] bool holds(std::string_view right) const override;
    [[nodiscard]] bool guards(std::string_view right) const override;
    void refuseWithout(std::string_view right) const override;
    /// The amounts of pay, from a user who lacks the window's right of pay.
    [[nodiscard]] bool hides(const Field& field) const override;
    [[nodiscard]] int amountPlaces() const override { return amountPlaces_; }

protected:
    /// The last step before the window opens. False ends the procedure with cancelled.
    virtual bool opening() { return true; }
    /// The procedure ends without completing: cancelled, or abandoned after an error.
    virtual void cancelled() {}

    void gainFocus() override;
    void takeAlertKey(Keystroke key) override;
    /// What run() does between opening() and cancelled().
    virtual Response work();

private:
    Response workUnlessAbandoned();
    /// The gate whose right it is, the user's rights under it and the right's name there.
    struct Guard {
        const Gate* gate;
        Rights held;
        std::string_view right;
    };
    [[nodiscard]] Guard guardOf(std::string_view right) const;
    [[nodiscard]] bool holdsPay() const;

    const Gate* gate_;
    Rights rights_;
    /// Read when a right of that gate is first asked for, and again with the window's own.
    mutable std::map<const Gate*, Rights> borrowedRights_;
    /// As Gate::pay names it, or through the window that opened this one; empty when neither does.
    std::string payRight_;
    /// Without a right of pay, whether the user is a supervisor: asked when first needed, and again with the rights.
    mutable std::optional<bool> supervisor_;
    int amountPlaces_;
};

/// A step whose database error ends only the step: the text is shown behind the procedure's error prefix, or behind
/// the one given, and the answer is false.
bool attempt(const Handler& step);
bool attempt(std::string_view errorPrefix, const Handler& step);
/// The same, with the database's text alone in a box captioned "File Error".
bool attemptOrFileError(const Handler& step);
/// Shows the error as attempt() does.
void showError(const DatabaseError& error);

/// Shows a refusal and gives the control the focus. Always false, so that a check can return it.
bool refuse(const Control& culprit, std::string_view text, std::string caption = "Warning", Icon icon = Icon::Stop);
/// Gives the focus to the first of these fields that is empty, without a message. True when none is.
bool allFilled(const std::vector<const Field*>& fields);

} // namespace qarmo
