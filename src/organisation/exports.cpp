#include "organisation/organisation.h"

namespace qarmo {

Exports organisationExports() {
    return {
        QARMO_EXPORT(TPYGrade),
        QARMO_EXPORT(FPYGrade),
        QARMO_EXPORT(TPYWorkType),
        QARMO_EXPORT(FPYWorkType),
    };
}

} // namespace qarmo
