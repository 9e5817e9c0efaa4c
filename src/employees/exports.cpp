#include "employees/employees.h"

namespace qarmo {

Exports employeesExports() {
    return {};
}

} // namespace qarmo
