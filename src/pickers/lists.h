#pragma once

#include "platform/framework/list_declaration.h"

// The columns that a table's own list and its picker have in common. The caller adds its filter or its form.
namespace qarmo {

struct PY_ADProfileDtl;

ListDeclaration paymentPointList();
ListDeclaration paymentPeriodList();
ListDeclaration taxSetupList();
ListDeclaration profileList();
std::vector<Column> componentColumns(PY_ADProfileDtl& component);

} // namespace qarmo
