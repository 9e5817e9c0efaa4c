#pragma once

#include "platform/database/sql.h"

// The suite's report catalogue, and who may print what.
namespace qarmo {

/// The rows of KVR that the user may see: all for a supervisor, else those that the user may print.
Sql reportsOfUser();

/// The form of the row in KVR. A new row starts with the module and the type, and its author may print it.
void FKVReports(const std::string& module, const std::string& type);
/// Gives a user the right to print the report, or all the rights that another user has to reports of the module and
/// type. Only a supervisor hands on a right that is not their own.
void PreCopyTKVReportUser(const std::string& module, const std::string& type, const std::string& report);

} // namespace qarmo
