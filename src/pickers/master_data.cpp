#include "frame/list_window.h"
#include "pickers/pickers.h"
#include "tables/organisation/PY_WorkType.h"

namespace qarmo {

void SelectPYWorkType() {
    runList("SelectPYWorkType", "Work Type",
            {.table = WRT, .columns = {{"Work Type ID", WRT.WorktypeID}, {"Description", WRT.Description}}});
}

} // namespace qarmo
