/*
 * Reads and writes settings in KVCONFIG, touching only rows whose type and subkey are both 'G'.
 * Reading and writing both go by the lower-case name, so a key in another case meets the same row.
 */
#include "platform/tenvi/config.h"

#include "platform/database/database.h"
#include "platform/values/text.h"

namespace qarmo {

std::string getConfig(std::string_view key, std::string_view otherwise) {
    const DUMMYTOTALS stored{{"select ConfigValue from KVCONFIG "
                              "where lower(ConfigName) = lower(?) and ConfigType = 'G' and ConfigSubKey = 'G'",
                              key}};
    return stored.found() ? stored.get<std::string>() : std::string{otherwise};
}

int getConfigNumber(std::string_view key, int otherwise) {
    return Value{trimmed(getConfig(key, std::to_string(otherwise)))}.as<int>();
}

// The conflict target needs a unique index on the same three expressions. An existing row keeps
// its spelling of the name.
void setConfig(std::string_view key, const Value& value) {
    execute(
        {"insert into KVCONFIG (ConfigName, ConfigType, ConfigSubKey, ConfigValue) values (?, 'G', 'G', ?) "
         "on conflict (lower(ConfigName), ConfigType, ConfigSubKey) do update set ConfigValue = excluded.ConfigValue",
         key, value.text()});
}

} // namespace qarmo
