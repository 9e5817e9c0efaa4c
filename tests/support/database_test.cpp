/*
 * Gives each test a database copied from a template, and turns query results into text that a test
 * can compare. Creating and dropping go through a short connection to the database "postgres",
 * because PostgreSQL drops no database from a session that is in it. In between, given() and
 * textOf() work on the database that the constructor has put in use.
 */
#include "support/database_test.h"

#include <fmt/format.h>
#include <unistd.h>

namespace qarmo {
namespace {

// Without PGHOST, libpq would turn to its default server, so the check comes before anything is
// created or dropped.
void sendToServer(const Sql& statement) {
    if (!std::getenv("PGHOST"))
        throw std::runtime_error{"This test needs a database: run it with ./test or under tools/with-database."};
    Connection{"dbname=postgres"}.send(statement);
}

std::string cellText(const Value& value) {
    std::string text = value.text();
    // Text without a point leaves here, or "100" would lose its zeros below. A second point or any
    // other character also means that it is no decimal.
    if (text.find('.') == std::string::npos || text.find_first_not_of("-.0123456789") != std::string::npos ||
        text.find('.') != text.rfind('.'))
        return text;
    // "12.50" becomes "12.5"; "3.00" becomes "3." and then loses its point too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

DatabaseTest::DatabaseTest() {
    static int count = 0;
    // The process id keeps apart test programs that run at once, and the counter the tests within
    // one.
    name_ = fmt::format("test_{}_{}", getpid(), ++count);
    sendToServer({"create database ? template qarmo_template strategy file_copy", Sql::name(name_)});
    useDatabase("dbname=" + name_);
}

DatabaseTest::~DatabaseTest() {
    // Hangs up this thread's connection, for which the server would wait.
    useDatabase("dbname=no_test_is_running");
    connection();
    sendToServer({"drop database ? with (force)", Sql::name(name_)});
}

void given(const char* script) {
    connection().runScript(script);
}

std::string textOf(const Sql& query) {
    std::vector<std::string> lines;
    for (const Row& row : selectRows(query)) {
        std::vector<std::string> cells;
        for (const Value& value : row)
            cells.push_back(cellText(value));
        lines.push_back(fmt::to_string(fmt::join(cells, "|")));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

void PrintTo(Decimal number, std::ostream* out) {
    *out << number.text();
}

void PrintTo(Date date, std::ostream* out) {
    *out << (date.empty() ? "no date" : date.iso());
}

void PrintTo(Time time, std::ostream* out) {
    *out << (time.empty() ? "no time" : time.iso());
}

void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isNull() ? "null" : '"' + value.text() + '"');
}

} // namespace qarmo
