/*
 * Holds the C++ declarations of the tables against the columns that the installed database really
 * has, and checks which columns update() writes. The comparison goes through text: declaredType()
 * spells a field's type as PostgreSQL would, and installedColumns() asks the catalog for its
 * spelling. Both must therefore follow the same form, down to the spaces.
 */
#include "support/database_test.h"
#include "tables/all_tables.h"

#include <fmt/core.h>
#include <map>

namespace qarmo {
namespace {

using Tables = DatabaseTest;

std::string declaredType(const Field& field) {
    switch (field.type()) {
    case Field::Type::Text:
        return field.size() == 0 ? "text" : fmt::format("character varying({})", field.size());
    case Field::Type::Int16:
        return "smallint";
    case Field::Type::Int32:
        return "integer";
    case Field::Type::Date:
        return "date";
    case Field::Type::Time:
        return "time without time zone";
    // The remaining types are all stored as numeric; a size of 19 and a scale of 4 give
    // "numeric(19,4)".
    default:
        return fmt::format("numeric({},{})", field.size(), field.scale());
    }
}

/// Of each column: its name, its type behind any domain, whether it is in the key, may be null, has a default.
std::vector<Row> installedColumns(const Table& table) {
    // The replace turns "time(0) without time zone" into the form that declaredType() gives.
    // Dropped columns keep their place in pg_attribute but have no type, so the join leaves them
    // out.
    return selectRows({R"(
        select attname,
               replace(case typtype when 'd' then format_type(typbasetype, typtypmod)
                                    else format_type(atttypid, atttypmod) end, '(0)', ''),
               exists (select from pg_index where indrelid = attrelid and indisprimary and attnum = any (indkey)),
               not attnotnull and not typnotnull,
               atthasdef or typdefault is not null
        from pg_attribute join pg_type on pg_type.oid = atttypid
        where attrelid = ?::regclass and attnum > 0)",
                       table.tableName()});
}

TEST_F(Tables, TheHeadersMatchTheInstalledSchema) {
    for (Table* table : allTables()) {
        SCOPED_TRACE(table->tableName());
        const bool isView = textOf({"select relkind from pg_class where oid = ?::regclass", table->tableName()}) == "v";
        std::map<std::string, Row> columns;
        for (const Row& column : installedColumns(*table))
            columns[Sql::name(column[0].text()).text()] = column;
        EXPECT_FALSE(table->keyFields().empty());

        for (const Field* field : table->fields()) {
            SCOPED_TRACE(field->name());
            // Taking the column out of the map leaves only those that no field declares, for the
            // check at the end.
            const auto installed = columns.extract(Sql::name(field->name()).text());
            ASSERT_TRUE(installed);
            const Row& column = installed.mapped();
            // A view has no primary key or not-null columns to compare, so it is enough that the
            // column exists.
            if (isView)
                continue;
            EXPECT_EQ(declaredType(*field), column[1].text());
            EXPECT_EQ(field->is(Key), column[2].as<bool>());
            // Relies on the order of the enumerators: for the types before Date, a column may be
            // null exactly when its field is marked Refers.
            if (field->type() < Field::Type::Date) {
                EXPECT_EQ(field->is(Refers), column[3].as<bool>());
            }
        }
        // A column that only the database knows must not stand in the way of an insert.
        for (const auto& [name, column] : columns)
            EXPECT_TRUE(column[3].as<bool>() || column[4].as<bool>()) << name;
    }
}

TEST_F(Tables, AnUpdateWritesOnlyWhatChanged) {
    given("insert into PY_PaymentPoint (Pmt_PointID, Description) values ('P', 'Old')");
    PY_PaymentPoint mine;
    ASSERT_TRUE(mine.fetch("P"));
    given("update PY_PaymentPoint set Contact = 'Theirs'");
    // The key changes as well, so update() has to find the row by the key it was fetched with, P,
    // and not by Q.
    mine.Pmt_PointID = "Q";
    mine.Description = "Mine";
    mine.update();
    EXPECT_EQ(textOf({"select Pmt_PointID, Description, Contact from PY_PaymentPoint"}), "Q|Mine|Theirs");
}

TEST_F(Tables, AColumnThatHoldsNoneIsChangedLikeAnyOther) {
    given(
        "delete from PY_ExceptionCalendar; insert into PY_ExceptionCalendar values ('2026-08-17', 'Merdeka', null, 1)");
    PY_ExceptionCalendar mine;
    ASSERT_TRUE(mine.fetch(Date{2026, 8, 17}));
    // The second round goes back to 0 after 7 was stored. An update that still compared with what
    // fetch() read would see no change and leave the 7.
    for (const auto& [dayType, stored] : {std::pair{7, "7"}, {0, ""}}) {
        mine.DayTypeID = dayType;
        mine.update();
        EXPECT_EQ(textOf({"select DayTypeID from PY_ExceptionCalendar"}), stored);
    }
}

} // namespace
} // namespace qarmo
