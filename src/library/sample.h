#pragma once

#include <string>

// The sample company of database/sample.
namespace qarmo {

/// Fills a new database with it, whole or not at all. All its users get this password.
void installSampleCompany(const std::string& password);

/// In a database without users: asks for the password and installs it. False when the user cancels.
bool offerSampleCompany();

} // namespace qarmo
