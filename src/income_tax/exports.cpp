#include "income_tax/income_tax.h"

namespace qarmo {

Exports incomeTaxExports() {
    return {};
}

} // namespace qarmo
