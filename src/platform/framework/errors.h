#pragma once

#include <functional>
#include <string>

namespace qarmo {

/// Reports the framework's own errors under the name of the running procedure.
/// One object serves all threads; each thread has names of its own.
class ErrorClass {
public:
    virtual ~ErrorClass() = default;

    void setProcedureName(std::string name);
    /// Withdraws the name, so that the caller's counts again.
    void setProcedureName();
    [[nodiscard]] std::string getProcedureName() const;

    virtual void throwMessage(const std::string& text);
};

/// The host's error object, or else the library's own.
ErrorClass& currentErrors();
void useErrors(ErrorClass* errors);

/// Writes through a table manager: a refusal is shown by the error object and answers false.
bool reportingErrors(const std::function<void()>& write);

/// The framework's question before a row is deleted.
bool confirmDelete();

} // namespace qarmo
