#pragma once

#include "platform/database/connection.h"

// Statements on the calling thread's own connection. Each throws DatabaseError when it fails, and ServerUnreachable
// when the server cannot be reached.
namespace qarmo {

/// Names the database that every thread connects to from now on.
void useDatabase(std::string conninfo);
std::string databaseInUse();
Connection& connection();

/// The first row of a result. No row, or a null, reads as 0 or empty.
class DUMMYTOTALS {
public:
    explicit DUMMYTOTALS(const Sql& statement);

    [[nodiscard]] bool found() const { return !row_.empty(); }

    template <class T>
    [[nodiscard]] T get(std::size_t column = 0) const {
        return found() ? row_.at(column).as<T>() : T{};
    }

private:
    Row row_;
};

std::vector<Row> selectRows(const Sql& statement);

/// selectValue<int>({"select count(*) from PY_Loan where EmpID = ?", EMP.EmpID})
template <class T>
T selectValue(const Sql& statement) {
    return DUMMYTOTALS{statement}.get<T>();
}

/// Returns the number of rows written.
int execute(const Sql& statement);

Sql routineCall(std::string_view routine, const std::vector<Sql>& arguments);

/// callRoutine("PY_CreateLeaveApproval", LEA.EmpID, LEA.DocNo)
template <class... Arguments>
void callRoutine(std::string_view routine, const Arguments&... arguments) {
    execute({"call ?", routineCall(routine, {Sql::piece(arguments)...})});
}

/// callFunction<Decimal>("PY_CountADAmt", employee, period, 99)
template <class T, class... Arguments>
T callFunction(std::string_view function, const Arguments&... arguments) {
    return selectValue<T>({"select ?", routineCall(function, {Sql::piece(arguments)...})});
}

/// All or nothing: what was sent in its scope is undone unless commit() is reached.
/// It holds locks, so show no message while one is open.
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// `told` says in the user's words what it stores and where it is seen, for when the server goes away.
    void commit(Commit told = {});

private:
    Connection& connection_;
    bool committed_ = false;
};

} // namespace qarmo
