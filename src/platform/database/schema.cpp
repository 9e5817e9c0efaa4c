/*
 * Brings a database to the tables and routines this program knows, in one transaction.
 * installSchema opens it, and install takes the steps in a fixed order: take a lock, create the
 * tables if there are none, upgrade by version, replace the routines if their checksum or the
 * version changed, and seed a new database last. The row in dba.SchemaVersion carries the state
 * between runs: its version decides on the upgrade, its checksum on the routines.
 */
#include "platform/database/schema.h"

#include <algorithm>
#include <fmt/format.h>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

struct Script {
    fs::path name;
    std::string text;
};

/// The SQL files at any depth below `folder / part`, in path order.
std::vector<Script> scriptsOf(const fs::path& folder, const char* part) {
    std::vector<Script> scripts;
    if (fs::is_directory(folder / part))
        for (const auto& entry : fs::recursive_directory_iterator{folder / part})
            if (entry.path().extension() == ".sql")
                scripts.push_back({entry.path().lexically_relative(folder), readFile(entry.path())});
    // Directory iteration has no set order; sorting fixes both the order of running and the text
    // that is checksummed.
    std::ranges::sort(scripts, {}, &Script::name);
    return scripts;
}

void run(Connection& database, const std::vector<Script>& scripts) {
    for (const Script& script : scripts) {
        try {
            database.runScript(script.text);
        } catch (const DatabaseError& error) {
            throw DatabaseError{fmt::format("database/{}: {}", script.name.string(), error.what())};
        }
    }
}

// Only the texts count, joined in path order: renaming a file without changing that order leaves
// the checksum as it was.
std::string checksumOf(Connection& database, const std::vector<Script>& scripts) {
    std::string all;
    for (const Script& script : scripts)
        all += script.text;
    return database.send({"select md5(?::text)", all}).rows.at(0).at(0).text();
}

bool isInstalled(Connection& database) {
    const Sql versionTable{"select from pg_tables where schemaname = 'dba' and tablename = 'schemaversion'"};
    return !database.send(versionTable).rows.empty();
}

void createTables(Connection& database, const fs::path& folder) {
    database.runScript("create schema if not exists dba;"
                       "create table dba.SchemaVersion (Version integer primary key, RoutineChecksum text not null)");
    database.send({"insert into dba.SchemaVersion values (?, '')", schemaVersion});
    run(database, scriptsOf(folder, "schema"));
}

[[noreturn]] void refuseVersion(int version) {
    throw DatabaseError{fmt::format("The database was set up by {} version of QARMO (schema {}; this program "
                                    "knows schema {}). Use that version to open it.",
                                    version > schemaVersion ? "a newer" : "an older", version, schemaVersion)};
}

/// One version at a time, each by its step database/upgrade/N.sql.
void upgrade(Connection& database, const fs::path& folder, int version) {
    // From version 2 with schemaVersion 4 this runs upgrade/3.sql, then upgrade/4.sql. A missing
    // step refuses the database, and installSchema rolls back the steps already run.
    for (int next = version + 1; next <= schemaVersion; ++next) {
        const fs::path step = fs::path{"upgrade"} / fmt::format("{}.sql", next);
        if (!fs::is_regular_file(folder / step))
            refuseVersion(version);
        run(database, {Script{step, readFile(folder / step)}});
    }
    database.send({"update dba.SchemaVersion set Version = ?", schemaVersion});
}

/// The routines are replaced whole: one that a later version no longer defines, such as an overload with other
/// parameters, could otherwise be the one called. The triggers and views that depend on them go with them, and the
/// routines' files make them again; database/schema defines no routine, so nothing of its own is lost.
void dropRoutines(Connection& database) {
    // Routines that belong to an extension (deptype 'e') stay. The `if exists` is needed because
    // an earlier cascade may have dropped a routine that the loop has yet to reach.
    database.runScript(R"(
        do $$
        declare
            routine text;
        begin
            for routine in
                select format('%I.%I(%s)', nspname, proname, pg_get_function_identity_arguments(pg_proc.oid))
                from pg_proc join pg_namespace on pg_namespace.oid = pronamespace
                where nspname = 'dba'
                  and not exists (select from pg_depend
                                  where classid = 'pg_proc'::regclass and objid = pg_proc.oid and deptype = 'e')
            loop
                execute 'drop routine if exists ' || routine || ' cascade';
            end loop;
        end $$)");
}

void install(Connection& database, const fs::path& folder) {
    // Routines may name each other in any order.
    database.runScript("select pg_advisory_xact_lock(hashtext('qarmo schema')); set local check_function_bodies = off");
    // Asked only once the advisory lock is held, which lasts to the end of the transaction, so
    // that two programs starting together do not both create the tables.
    const bool isNew = !isInstalled(database);
    if (isNew)
        createTables(database, folder);

    const Row installed = database.send("select Version, RoutineChecksum from dba.SchemaVersion").rows.at(0);
    const int version = installed[0].as<int>();
    if (version > schemaVersion)
        refuseVersion(version);
    const bool isUpgraded = version < schemaVersion;
    if (isUpgraded)
        upgrade(database, folder, version);

    const auto routines = scriptsOf(folder, "routines");
    // An upgraded database gets its routines again even when the checksum is equal; the one
    // compared was read before the upgrade.
    if (const std::string checksum = checksumOf(database, routines); isUpgraded || checksum != installed[1].text()) {
        if (!isNew)
            dropRoutines(database);
        run(database, routines);
        database.send({"update dba.SchemaVersion set RoutineChecksum = ?", checksum});
    }
    // Seeded after the routines, so triggers made by their files act on these rows too.
    if (isNew)
        run(database, scriptsOf(folder, "seed"));
}

} // namespace

// Begins no transaction, so a caller that wants all or nothing must open one.
void runScripts(Connection& database, const char* subfolder) {
    run(database, scriptsOf(resource("database"), subfolder));
}

void installSchema(Connection& database, const fs::path& folder) {
    database.begin();
    try {
        install(database, folder);
        database.commit();
    } catch (...) {
        // Everything is caught, since ServerUnreachable is no std::exception; a commit that throws
        // also ends up here.
        database.rollBack();
        throw;
    }
}

} // namespace qarmo
