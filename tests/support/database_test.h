#pragma once

#include "platform/database/database.h"

#include <gtest/gtest.h>

namespace qarmo {

/// Gives each test a database of its own, with the schema, the routines and the seed.
/// It is there from the constructor on, so a derived fixture may fill it in its own.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

private:
    std::string name_;
};

/// Runs statements that are separated by semicolons.
void given(const char* script);

/// All rows, as "a|b\nc|d". Numbers lose the zeros that end their decimals; a null is empty.
std::string textOf(const Sql& query);

// How GoogleTest shows a value.
void PrintTo(Decimal number, std::ostream* out);
void PrintTo(Date date, std::ostream* out);
void PrintTo(Time time, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

} // namespace qarmo
