#pragma once

#include "platform/framework/table.h"

namespace qarmo {

/// Takes the number under which a process keeps its scratch rows: one above the highest in the scratch table, reserved
/// there by a placeholder row of the employee "-". The process deletes its own rows when it is done with them.
/// Called as the window opens; a database error escapes, so that the procedure is abandoned like after any other.
///
///     session_ = reserveSession(PYRol.SessionID, PYRol.EmpID)
int reserveSession(IntegerField& sessionColumn, TextField& employeeColumn);

/// The employee of a placeholder row.
inline constexpr std::string_view placeholderEmployee = "-";

} // namespace qarmo
