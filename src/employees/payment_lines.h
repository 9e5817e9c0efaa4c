#pragma once

#include "platform/framework/list_declaration.h"

namespace qarmo {

/// The payment lines of the employee in the EMP buffer.
Sql ownPaymentLines();
/// Their list on the employee form.
ListDeclaration paymentLinesOnForm();

} // namespace qarmo
