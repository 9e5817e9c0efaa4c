/*
 * Runs a procedure from its access check to its response, and answers its window's questions about
 * rights. runProcedure() links a Call into a chain kept per thread, checks the gate and runs the
 * body; a Procedure made in that body copies its request, gate and rights from the innermost Call.
 * Procedure::run() then works the window and calls cancelled() for any answer but completed. The
 * rights read from the kit are kept in the window and read anew when it gains the focus. The
 * functions at the end report database errors and refusals for the windows.
 */
#include "frame/procedure.h"

#include "frame/settings.h"
#include "platform/database/failure.h"
#include "platform/window/screen.h"
#include "tables/pay_amounts.h"

#include <utility>

namespace qarmo {
namespace {

/// One call of a procedure, from its entry to its return.
class Call {
public:
    // Remembers the call that was innermost, and the destructor puts it back. Calls must therefore
    // end in the reverse of the order in which they began.
    explicit Call(const ProcedureName& called) : called{called}, outer_{std::exchange(innermost, this)} {
        currentErrors().setProcedureName(called.name);
    }
    // A copy's destructor would reset the chain a second time.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ~Call() {
        currentErrors().setProcedureName();
        innermost = outer_;
    }

    static inline thread_local Call* innermost = nullptr;

    /// That of the innermost call whose gate names one: a form that only its list opens shows pay as the list does.
    [[nodiscard]] std::string payRight() const {
        // Walks outwards from this call. The right is returned with its procedure's name in front,
        // because the asking window's own gate may not know it.
        for (const Call* call = this; call; call = call->outer_)
            if (call->gate && !call->gate->pay.empty())
                return call->gate->payRightFromOutside();
        return {};
    }

    const ProcedureName& called;
    const Gate* gate = Gate::of(called.name);
    // Read while the Call is constructed, before runProcedure() resets the global request.
    Request request = GlobalRequest;
    Rights rights = 0;

private:
    Call* outer_;
};

Call& currentCall() {
    if (!Call::innermost)
        throw std::logic_error{"A procedure's window is made outside runProcedure()."};
    return *Call::innermost;
}

bool passesGate(Call& call) {
    if (!call.gate)
        return true;
    // Kept in the call, so that the Procedure made later need not ask the kit again.
    call.rights = ds_Allowed(call.gate->key());
    return call.gate->admits(call.rights);
}

/// The window that called this one may fail on the same server in the same event, and need not say it again.
void showAbandoned(const char* text, Failure failure) {
    const std::string shown = currentCall().called.errorPrefix + text;
    if (failure == Failure::Outage)
        return tellOfOutage(shown);
    beep();
    plainMessage(shown);
}

} // namespace

void runProcedure(const ProcedureName& name, const std::function<Response()>& body) {
    Call call{name};
    // Stays cancelled when the gate refuses or the body fails.
    Response response = Response::Cancelled;
    tellingFailure(
        [&] {
            if (passesGate(call)) {
                // Cleared so that a procedure opened from the body does not inherit this call's
                // request.
                GlobalRequest = Request::None;
                GlobalResponse = Response::None;
                response = body();
            }
        },
        showAbandoned);
    // Set last, since procedures called from the body leave their own answers here.
    GlobalResponse = response;
}

Procedure::Procedure(std::string caption)
    : WindowManager{currentCall().called.name, std::move(caption), currentCall().request}, gate_{currentCall().gate},
      rights_{currentCall().rights}, payRight_{currentCall().payRight()}, amountPlaces_{configuredAmountPlaces()} {}

Response Procedure::run() {
    Response response = Response::Cancelled;
    try {
        response = workUnlessAbandoned();
    } catch (const HungUp&) {
        // The program is going down. What the window reserved is still released, if the database is there; nobody is
        // left to tell otherwise.
        tellingFailure([this] { cancelled(); }, [](const char*, Failure) {});
        throw;
    }
    // Also reached when opening() refused or the work was abandoned, so cancelled() must cope with
    // a window that never ran.
    if (response != Response::Completed)
        cancelled();
    return response;
}

Response Procedure::workUnlessAbandoned() {
    Response response = Response::Cancelled;
    // The response is assigned only if work() returns, so an abandoned window answers cancelled.
    tellingFailure([&] { response = work(); },
                   [this](const char* text, Failure failure) {
                       withdraw();
                       showAbandoned(text, failure);
                   });
    return response;
}

Response Procedure::work() {
    return opening() ? WindowManager::run() : Response::Cancelled;
}

// A plain right belongs to the window's own gate, which may be null; "TPYEmpBank|Insert" belongs
// to the gate of TPYEmpBank, which must exist.
Procedure::Guard Procedure::guardOf(std::string_view right) const {
    const auto borrowed = borrowedRight(right);
    if (!borrowed)
        return {gate_, rights_, right};
    const Gate* gate = Gate::of(borrowed->first);
    if (!gate)
        throw std::logic_error{std::string{borrowed->first} + " has no gate"};
    // Inserts an entry only if this gate has none yet, so the kit is asked once per gate until the
    // window gains the focus.
    const auto [held, unread] = borrowedRights_.try_emplace(gate);
    if (unread)
        held->second = ds_Allowed(gate->key());
    return {gate, held->second, borrowed->second};
}

bool Procedure::holds(std::string_view right) const {
    const Guard guard = guardOf(right);
    return guard.gate ? guard.gate->grants(guard.held, guard.right) : Window::holds(right);
}

void Procedure::refuseWithout(std::string_view right) const {
    const Guard guard = guardOf(right);
    if (guard.gate)
        ds_RefuseAccess(guard.gate->windowName(), guard.gate->key(), {guard.right});
}

bool Procedure::hides(const Field& field) const {
    // Membership is tested first, so the right to see pay is looked into only for amounts of pay.
    return payAmounts().contains(&field) && !holdsPay();
}

bool Procedure::holdsPay() const {
    if (!payRight_.empty())
        return holds(payRight_);
    // With no pay right anywhere in the chain of calls, only a supervisor sees the amounts. The
    // answer is kept until the next focus.
    if (!supervisor_)
        supervisor_ = isSupervisorSignedIn();
    return *supervisor_;
}

bool Procedure::guards(std::string_view right) const {
    const Guard guard = guardOf(right);
    // A right that the window's own gate lacks simply counts as unguarded, but a borrowed one must
    // exist, so that a misspelt name is noticed.
    if (guard.gate != gate_ && guard.gate->slot(guard.right) == 0)
        throw std::logic_error{guard.gate->procedure + " has no right " + std::string{guard.right}};
    return guard.gate && guard.gate->slot(guard.right) != 0;
}

void Procedure::gainFocus() {
    // Rights may have changed while another window was in front. The supervisor answer is only
    // dropped here and asked for when next needed.
    supervisor_.reset();
    if (gate_)
        rights_ = ds_Allowed(gate_->key());
    for (auto& [gate, held] : borrowedRights_)
        held = ds_Allowed(gate->key());
}

void Procedure::takeAlertKey(Keystroke key) {
    if (key == Keystroke::RegisterGate && gate_)
        ds_SetAccess(gate_->key(), gate_->rightsList());
}

bool attempt(const Handler& step) {
    // Takes the prefix from the innermost call, so it works only while a procedure runs.
    return attempt(currentCall().called.errorPrefix, step);
}

void showError(const DatabaseError& error) {
    plainMessage(currentCall().called.errorPrefix + error.what());
}

// Only a DatabaseError becomes a message and false; other exceptions pass through to the caller.
bool attempt(std::string_view errorPrefix, const Handler& step) {
    try {
        step();
        return true;
    } catch (const DatabaseError& error) {
        plainMessage(std::string{errorPrefix} + error.what());
        return false;
    }
}

bool attemptOrFileError(const Handler& step) {
    try {
        step();
        return true;
    } catch (const DatabaseError& error) {
        plainMessage(error.what(), "File Error", Icon::Stop);
        return false;
    }
}

bool refuse(const Control& culprit, std::string_view text, std::string caption, Icon icon) {
    // The message comes before the focus. The answer is always false, so that a check can return
    // this call directly, as requiredFilled() does.
    message(text, std::move(caption), icon);
    culprit.focus();
    return false;
}

// Stops at the first empty field and moves the focus there without a message.
bool allFilled(const std::vector<const Field*>& fields) {
    for (const Field* field : fields) {
        if (field->empty()) {
            control(*field).focus();
            return false;
        }
    }
    return true;
}

} // namespace qarmo
