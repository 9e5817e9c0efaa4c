#pragma once

#include "platform/framework/table.h"

#include <optional>

namespace qarmo {

/// Takes the number under which a process keeps its scratch rows: one above the highest in the scratch table, reserved
/// there by a placeholder row of the employee "-". The process deletes its own rows when it is done with them.
/// After a failure, which is shown, there is no number and the window must not open.
///
///     session_ = reserveSession(PYRol.SessionID, PYRol.EmpID)
std::optional<int> reserveSession(IntegerField& sessionColumn, TextField& employeeColumn);

/// The employee of a placeholder row.
inline constexpr std::string_view placeholderEmployee = "-";

} // namespace qarmo
