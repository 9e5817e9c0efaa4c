/*
 * Turns a list of settings into one PL/pgSQL block: each name and value becomes a quoted row, and
 * the join with pg_settings drops the names that the server does not know.
 */
#include "platform/database/session_settings.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

// Doubles each single quote within the text, so that it does not end the literal early: it's
// becomes 'it''s'.
std::string quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text)
        quoted += letter == '\'' ? std::string{"''"} : std::string{letter};
    return quoted + "'";
}

} // namespace

// Needs at least one setting, as a values list without a row does not parse.
std::string sessionSettingsStatement(const std::vector<SessionSetting>& settings) {
    std::vector<std::string> rows;
    for (const auto& [name, value] : settings)
        rows.push_back(fmt::format("({}, {})", quoted(name), quoted(value)));
    // Each setting on its own, so that one refused leaves the others set.
    return fmt::format(
        "do $$ declare asked record; begin for asked in select name, value from (values {}) as asked (name, value) "
        "join pg_settings using (name) where source <> 'client' loop begin perform set_config(asked.name, asked.value, "
        "false); exception when invalid_parameter_value or cant_change_runtime_param then null; end; end loop; end $$;",
        fmt::join(rows, ", "));
}

} // namespace qarmo
