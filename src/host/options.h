/*
 * Holds the usage text and the settings that the constructor fills from the arguments.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace qarmo::host {

inline constexpr const char* usage = R"(usage: qarmo [--database CONNINFO] [--data FOLDER]
       qarmo --sample [--data FOLDER]
       qarmo --exports

  --database CONNINFO  use a shared PostgreSQL server, as in "host=office dbname=payroll user=budi";
                       its password comes from ~/.pgpass or PGPASSWORD
  --data FOLDER        where the private database and the remembered window positions are kept
  --sample             open the sample company, which is kept beside that folder in FOLDER-sample
  --exports            print the names that the library exports
)";

struct Options {
    /// Throws std::invalid_argument.
    explicit Options(std::span<char* const> arguments);

    // Empty unless --database was given, and then sample is false, as the constructor refuses the
    // two together.
    std::optional<std::string> database;
    // With --sample this already ends in "-sample", so the suffix must not be added again.
    std::filesystem::path dataFolder;
    bool sample = false;
    bool printExports = false;
    bool printUsage = false;
};

} // namespace qarmo::host
