/*
 * Titles each error message with the procedure name last pushed on the current thread, and lets
 * the host put its own error object in place of the built-in one.
 */
#include "platform/framework/errors.h"

#include "platform/database/connection.h"
#include "platform/window/messages.h"

#include <atomic>
#include <vector>

namespace qarmo {
namespace {

thread_local std::vector<std::string> procedureNames;
std::atomic<ErrorClass*> hostErrors;

} // namespace

void ErrorClass::setProcedureName(std::string name) {
    procedureNames.push_back(std::move(name));
}

// Must pair with an earlier setProcedureName(name) on the same thread, since pop_back() needs a
// vector that is not empty.
void ErrorClass::setProcedureName() {
    procedureNames.pop_back();
}

std::string ErrorClass::getProcedureName() const {
    return procedureNames.empty() ? "" : procedureNames.back();
}

void ErrorClass::throwMessage(const std::string& text) {
    const std::string name = getProcedureName();
    plainMessage(text, name.empty() ? "Error" : "Error in " + name, Icon::Stop);
}

ErrorClass& currentErrors() {
    static ErrorClass own;
    // Read once, so that the test and the dereference use the same pointer even if useErrors()
    // runs between them.
    ErrorClass* host = hostErrors;
    return host ? *host : own;
}

void useErrors(ErrorClass* errors) {
    hostErrors = errors;
}

bool reportingErrors(const std::function<void()>& write) {
    try {
        // Exceptions other than DatabaseError pass through to the caller.
        write();
        return true;
    } catch (const DatabaseError& error) {
        currentErrors().throwMessage(error.what());
        return false;
    }
}

bool confirmDelete() {
    return confirm("Are you sure you want to delete the highlighted record?", "Confirm Delete");
}

} // namespace qarmo
