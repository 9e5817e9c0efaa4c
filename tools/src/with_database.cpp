// Runs a command against a throwaway database. See tools/with-database.

#include "library/sample.h"
#include "platform/access/passwords.h"
#include "platform/database/database.h"
#include "platform/database/private_server.h"
#include "platform/database/schema.h"

#include <csignal>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qarmo;

volatile std::sig_atomic_t command = 0;

void install(const PrivateServer& server) {
    {
        Connection database{server.conninfo()};
        installSchema(database);
    }
    // A database cannot be copied while anyone is connected to it, so the tests copy one that nobody uses.
    Connection{server.conninfo("postgres")}.send(
        {"create database qarmo_template template ? strategy file_copy", Sql::name(PrivateServer::database)});
}

void pointAt(const PrivateServer& server) {
    setenv("PGHOST", server.socketFolder().c_str(), 1);
    setenv("PGPORT", "5432", 1);
    setenv("PGUSER", PrivateServer::user, 1);
    setenv("PGDATABASE", PrivateServer::database, 1);
    setenv("PGOPTIONS", "-c search_path=dba,public", 1);
}

int run(char** arguments) {
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error{std::string{arguments[0]} + " cannot be run."};
    // An interruption ends the command, after which the database is cleared away as usual.
    command = child;
    for (const int interruption : {SIGINT, SIGTERM, SIGHUP})
        std::signal(interruption, [](int received) { kill(command, received); });
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// In memory, unless there is little of it: a container's is often 64 MB.
std::filesystem::path quickestPlace() {
    constexpr std::uintmax_t needed = 2'000'000'000;
    std::error_code error;
    const auto room = std::filesystem::space("/dev/shm", error);
    return !error && room.available > needed && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

} // namespace

int main(int count, char** arguments) try {
    const bool sample = count > 1 && std::string_view{arguments[1]} == "--sample";
    const int firstWord = sample ? 2 : 1;
    if (count <= firstWord)
        throw std::runtime_error{"a command is needed, as in: tools/with-database psql"};
    const TemporaryFolder folder{quickestPlace()};
    folder.allowPassage();
    const PrivateServer server{folder.path(), PrivateServer::Durability::Throwaway};
    install(server);
    if (sample) {
        useDatabase(server.conninfo());
        installSampleCompany(randomPassword());
    }
    pointAt(server);
    return run(arguments + firstWord);
} catch (const std::exception& error) {
    std::cerr << "with-database: " << error.what() << '\n';
    return EXIT_FAILURE;
} catch (const qarmo::ServerUnreachable& unreachable) {
    std::cerr << "with-database: " << unreachable.what() << '\n';
    return EXIT_FAILURE;
}
