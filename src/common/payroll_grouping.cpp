#include "common/payroll_grouping.h"

#include "common/dimensions.h"
#include "frame/lookup.h"
#include "frame/settings.h"
#include "tables/organisation/PY_GLGroup.h"

#include <array>

namespace qarmo {

Control groupingOf(PayrollTable& payroll) {
    const std::array codes{&payroll.Group1_ID, &payroll.Group2_ID, &payroll.Group3_ID, &payroll.Group4_ID,
                           &payroll.Group5_ID};
    Controls lines;
    if (!isStandAlone())
        lines.push_back(describedCode("GL Group ID:", payroll.GLGroupID, GLG.ID, GLG.Description));
    for (const Dimension& dimension : dimensions())
        if (const std::string prompt = dimension.prompt(); !prompt.empty())
            lines.push_back(describedCode(prompt, *codes.at(dimension.number - 1), dimension.codes.Code,
                                          dimension.codes.Description));
    return group("Grouping", lines).show(!lines.empty());
}

} // namespace qarmo
