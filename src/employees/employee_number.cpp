/*
 * Hands out employee IDs from a counter kept in the configuration, trying one number after another
 * until the ID is not yet a customer's. Taking and giving back each run in a transaction that
 * holds the same lock, so one cannot change the counter between the other's reading and writing.
 */
#include "employees/employee_number.h"

#include "platform/tenvi/config.h"
#include "platform/values/text.h"
#include "platform/window/messages.h"
#include "tables/employees/PY_Employee.h"
#include "tables/suite/ARCustomer.h"

#include <algorithm>
#include <fmt/core.h>

namespace qarmo {
namespace {

constexpr int longestPrefix = 5;
constexpr int numbersToTry = 100;

/// Until the transaction ends, so that two clerks never take the same number.
void lockCounter() {
    execute({"select pg_advisory_xact_lock(hashtext('PY_EmpIDNextNo'))"});
}

} // namespace

std::optional<EmployeeNumber> EmployeeNumber::take() {
    const std::string prefix = trimmedRight(firstCharacters(getConfig("PY_EmpIDprefix"), longestPrefix));
    auto taken = prefix.empty() ? std::nullopt : firstFree(prefix);
    if (!taken)
        message(prefix.empty() ? "Missing EmployeeID Prefix" : "Check Employee ID Next No", "Warning", Icon::Stop);
    return taken;
}

std::optional<EmployeeNumber> EmployeeNumber::firstFree(const std::string& prefix) {
    Transaction transaction;
    lockCounter();
    const int first = std::max(getConfigNumber("PY_EmpIDNextNo"), 1);
    const int digits = std::clamp(getConfigNumber("PY_EmpIDCL"), 1, EMP.EmpID.size());
    for (int number = first; number - first < numbersToTry; ++number) {
        // The digits are a minimum width: with prefix EM and 4 digits, 37 becomes EM0037 and 12345
        // becomes EM12345.
        std::string id = fmt::format("{}{:0{}}", prefix, number, digits);
        // Later numbers are never shorter, so trying on would be pointless.
        if (characterCount(id) > EMP.EmpID.size())
            break;
        // Every employee is a customer too.
        if (countRows(ARC, equals(ARC.CustID, id)) == 0) {
            setConfig("PY_EmpIDNextNo", number + 1);
            transaction.commit();
            return EmployeeNumber{std::move(id), number};
        }
    }
    return std::nullopt;
}

void EmployeeNumber::giveBack() const {
    Transaction transaction;
    lockCounter();
    // After 42 was taken the counter is 43 and goes back to 42. Had someone taken 43 since, it
    // would be 44, and 42 stays a gap.
    if (getConfigNumber("PY_EmpIDNextNo") == number_ + 1)
        setConfig("PY_EmpIDNextNo", number_);
    transaction.commit();
}

} // namespace qarmo
