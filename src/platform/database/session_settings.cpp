#include "platform/database/session_settings.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string{"''"} : std::string{letter};
    return quoted + "'";
}

} // namespace

std::string sessionSettingsStatement(const std::vector<SessionSetting>& settings) {
    std::vector<std::string> rows;
    for (const auto& [name, value] : settings)
        rows.push_back(fmt::format("({}, {})", quoted(name), quoted(value)));
    return fmt::format("select set_config(name, value, false) from (values {}) as asked (name, value) "
                       "join pg_settings using (name) where source <> 'client';",
                       fmt::join(rows, ", "));
}

} // namespace qarmo
