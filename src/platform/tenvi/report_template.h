#pragma once

#include "platform/database/connection.h"
#include "platform/tenvi/report_file.h"

namespace qarmo {

/// Fills the page template with the parameters and with the results of the file's queries, given in their order.
/// Every value is escaped. Throws ReportError.
std::string fillTemplate(const ReportFile& file, const std::map<std::string, Value>& parameters,
                         const std::vector<Result>& results);

} // namespace qarmo
