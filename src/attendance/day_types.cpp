/*
 * Keeps the day types, each a number with a description, in a list and the form that it opens to
 * insert, change or delete one. A new day type is offered the next number, which can still be
 * changed in the form.
 */
#include "attendance/attendance.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "tables/attendance/PY_DayType.h"

namespace qarmo {

void TPYDayType() {
    runList("TPYDayType", "Day Type",
            {.table = DTY,
             .columns = {{"Day Type ID", DTY.DayTypeID}, {"Description", DTY.Description}},
             .form = FPYDayType,
             .buttons = {"&Insert", "&Change", "&Delete"}});
}

void FPYDayType() {
    runForm({"FPYDayType", "Error - FPYDaytype "},
            {.table = DTY,
             .caption = "Day Type",
             .identifiedBy = &DTY.Description,
             .content = {generalTab({entry("Day Type ID:", DTY.DayTypeID), entry("Description:", DTY.Description)})},
             .primeFields = [] { DTY.DayTypeID = nextNumber(DTY.DayTypeID); }});
}

} // namespace qarmo
