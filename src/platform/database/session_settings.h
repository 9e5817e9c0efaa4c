#pragma once

#include <string>
#include <vector>

namespace qarmo {

/// A setting of the server that each session of the program asks for.
struct SessionSetting {
    std::string name;
    std::string value;
};

/// The statement that gives the session these settings. One that the connection string gives
/// (`options='-c tcp_keepalives_idle=60'`) stands, and one that the server does not know or refuses is passed over:
/// a server whose platform cannot watch a client's socket refuses to look for a program that died, and works without.
[[nodiscard]] std::string sessionSettingsStatement(const std::vector<SessionSetting>& settings);

} // namespace qarmo
