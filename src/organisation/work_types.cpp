/*
 * Maintains the work types in a list that opens its rows in a form with two entries. The list
 * takes the form as a function, and both work on the buffer WRT, so no row is passed between them.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "organisation/organisation.h"
#include "tables/organisation/PY_WorkType.h"

namespace qarmo {

void TPYWorkType() {
    runList("TPYWorkType", "Work Type",
            {.table = WRT,
             .columns = {{"Work Type ID", WRT.WorktypeID}, {"Description", WRT.Description}},
             .form = FPYWorkType});
}

void FPYWorkType() {
    runForm("FPYWorkType", {.table = WRT,
                            .caption = "Update Worktype",
                            .identifiedBy = &WRT.Description,
                            .content = {generalTab({
                                entry("Work Type ID:", WRT.WorktypeID).required(),
                                entry("Description:", WRT.Description),
                            })}});
}

} // namespace qarmo
