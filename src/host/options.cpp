/*
 * Reads the command line into Options in one pass, then applies the rules that involve two options
 * at once. Those checks wait until the loop ends, so the order of the options does not matter.
 */
#include "host/options.h"

#include "platform/database/connection.h"
#include "platform/database/private_server.h"

namespace qarmo::host {

Options::Options(std::span<char* const> arguments) : dataFolder{PrivateServer::defaultDataFolder()} {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Takes the next argument whatever it looks like: in "--data --sample" the folder becomes
        // "--sample".
        const auto value = [&] {
            if (next == arguments.end())
                throw std::invalid_argument{option + " needs a value."};
            return *next++;
        };
        if (option == "--database")
            database = value();
        else if (option == "--data")
            dataFolder = value();
        else if (option == "--sample")
            sample = true;
        else if (option == "--exports")
            printExports = true;
        else if (option == "--help")
            printUsage = true;
        else
            throw std::invalid_argument{"There is no option " + option + "."};
    }
    if (database && holdsPassword(*database))
        throw std::invalid_argument{"Other users can read a command line: keep the password in ~/.pgpass."};
    if (sample && database)
        throw std::invalid_argument{"The sample company has a database of its own, so it takes no --database."};
    // The appended "" lets parent_path strip only a trailing slash: both "/srv/data" and
    // "/srv/data/" give "/srv/data-sample".
    if (sample)
        dataFolder = (absolute(dataFolder) / "").lexically_normal().parent_path() += "-sample";
}

} // namespace qarmo::host
