#pragma once

#include "platform/framework/table.h"
#include "platform/window/control.h"

namespace qarmo {

/// The rows of a table that meet the filter, in key order: each shown by one column and valued by another.
Choices tableChoices(const Field& shown, const Field& stored, const Sql& filter = {});

/// A drop list on a table, filled when the window opens. It leaves the table's buffer alone.
///
///     fileDrop("Grade:", EMP.GradeID, GRD.Description, GRD.GradeID)
Control fileDrop(std::string prompt, Field& target, const Field& shown, const Field& stored, Sql filter = {});

} // namespace qarmo
