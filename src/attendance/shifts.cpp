// The shifts with their schedules, and the two tools that work on whole shifts.
#include "attendance/attendance.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "pickers/pickers.h"
#include "tables/attendance/PY_DayType.h"
#include "tables/attendance/PY_Schedule.h"
#include "tables/attendance/PY_Shift.h"
#include "tables/attendance/VPY_SCHEDULE.h"
#include "tables/employees/PY_Employee.h"
#include "tables/organisation/PY_WorkType.h"

#include <fmt/format.h>

namespace qarmo {
namespace {

std::vector<Column> scheduleColumns() {
    return {{"Day Type ID", SCH.DayTypeID},    {"Description", DTY.Description, "@s12"},
            {"Start", vPYSCH.starts_},         {"Start Break", vPYSCH.break1_},
            {"End Break", vPYSCH.Break2_},     Column{"End", vPYSCH.ends_}.freeze(),
            {"Normal Time", SCH.NormalTime},   {"Min. Ovt.", SCH.Min_Ovt},
            {"Limit 1", SCH.Limit1},           {"Limit 2", SCH.Limit2},
            {"Limit 3", SCH.Limit3},           {"Index 1", SCH.Index1},
            {"Index 2", SCH.Index2},           {"Index 3", SCH.Index3},
            {"Index 4", SCH.Index4},           {"Fix Ovt. Rate", SCH.FixOvtRate_},
            {"Fix Lost Rate", SCH.FixLosRate_}};
}

class ShiftList : public ListWindow {
public:
    ShiftList()
        : ListWindow{"Shift & Schedule",
                     {.table = SHF,
                      .columns = {Column{"Shift ID", SHF.ShiftID}.sortedAs("Shiff ID"),
                                  {"Shift Name", SHF.ShiftName},
                                  {"Day Off 1", SHF.DayOff1},
                                  {"Day Off 2", SHF.DayOff2},
                                  {"Day Off 3", SHF.DayOff3}},
                      .form = FPYShift,
                      .buttons = {"&Insert", "&Change", "&Delete"}}} {
        setContent({.below = {schedule_.panel()}, .buttons = {list.rowButton("Copy Shift", [this] {
                                                      FPYCopyShift();
                                                      list.reload();
                                                  })}});
    }

private:
    /// The window's rights guard the shifts only.
    SqlList schedule_{{.table = SCH,
                       .columns = scheduleColumns(),
                       .joins = {{vPYSCH, SCH.ShiftID, SCH.DayTypeID}, {DTY, SCH.DayTypeID}},
                       .parent = &list,
                       .liveFilter = [] { return equals(SCH.ShiftID, SHF.ShiftID); },
                       .form = FPYSchedule,
                       .insert = {},
                       .change = {},
                       .remove = {},
                       .buttons = {"Add Day", "Edit Day", "Delete Day"}}};
};

Control offDayDrop(std::string prompt, Field& offDay) {
    return drop(std::move(prompt), offDay).choicesFrom([] {
        Choices days = tableChoices(DTY.Description, DTY.DayTypeID);
        days.insert(days.begin(), {"-", 0});
        return days;
    });
}

bool shiftExists(int shift) {
    return countRows(SHF, equals(SHF.ShiftID, shift)) > 0;
}

void copyShift(int source, int target, const std::string& name) {
    std::vector<Sql> columns;
    for (const Field* column : SCH.fields())
        if (column != &SCH.ShiftID)
            columns.push_back(Sql::name(column->name()));
    const Sql copied = Sql::joined(columns);

    Transaction transaction;
    execute({"insert into PY_Shift (ShiftID, ShiftName, DayOff1, DayOff2, DayOff3)"
             " select ?::integer, ?::text, DayOff1, DayOff2, DayOff3 from PY_Shift where ShiftID = ?",
             target, name, source});
    execute({"insert into PY_Schedule (ShiftID, ?) select ?::integer, ? from PY_Schedule where ShiftID = ?", copied,
             target, copied, source});
    transaction.commit();
}

Control shiftEntry(std::string prompt, Field& shift) {
    return lookupEntry(std::move(prompt), shift, {SHF.ShiftID, SelectPYShift, &SHF.ShiftName});
}

} // namespace

void TPYShift() {
    runWindow<ShiftList>("TPYShift");
}

void FPYShift() {
    runForm("FPYShift", {.table = SHF,
                         .caption = "Update Shift",
                         .identifiedBy = &SHF.ShiftName,
                         .content = {generalTab({
                             entry("Shift ID:", SHF.ShiftID),
                             entry("Shift Name:", SHF.ShiftName),
                             offDayDrop("Off Day 1:", SHF.DayOff1),
                             offDayDrop("Off Day 2:", SHF.DayOff2),
                             offDayDrop("Off Day 3:", SHF.DayOff3),
                         })},
                         .primeFields = [] { SHF.ShiftID = nextNumber(SHF.ShiftID); }});
}

void FPYCopyShift() {
    Int32Field target;
    TextField name{SHF.ShiftName.size()};
    const auto copy = [&] {
        if (name.empty())
            return refuse(control(name), "Please Enter New Description", "Warning!", Icon::Question);
        if (shiftExists(target))
            return refuse(control(target),
                          fmt::format("Shift ID {} already exists|Choose another Shift ID", target.get()), "Warning!",
                          Icon::Question);
        return attempt("", [&] { copyShift(SHF.ShiftID, target, name); });
    };
    runDialog({"FPYCopyShift", "Error on FCopyShift - "},
              {.caption = "Copy Shift",
               .content = {group("", {display("From ID:", SHF.ShiftID).beside(display("", SHF.ShiftName)),
                                      entry("To New ID:", target), entry("New Description:", name)})},
               .ok = copy});
}

void TPYProcessChangeShift() {
    TextField workType{WRT.WorktypeID.size()};
    Int32Field lowest;
    Int32Field highest;
    Int32Field newShift;
    const auto move = [&] {
        const Sql concerned = equals(EMP.WorkTypeID, workType) && between(EMP.ShiftID, lowest, highest);
        execute({"update ? set ShiftID = ? where ?", EMP.source(), newShift, concerned});
    };
    const auto checkAndMove = [&] {
        if (!allFilled({&workType}))
            return false;
        if (!shiftExists(newShift))
            return refuse(control(newShift), fmt::format("Shift ID {} does not exist", newShift.get()));
        return attempt(move);
    };
    runDialog({"TPYProcessChangeShift", "Error on TPYProcessChangeShift - "},
              {.caption = "Change Shift",
               .content = {group(
                   "", {lookupEntry("Work Type ID:", workType, {WRT.WorktypeID, SelectPYWorkType, &WRT.Description}),
                        shiftEntry("Old Shift ID:", lowest), shiftEntry("To", highest),
                        shiftEntry("New Shift ID:", newShift)})},
               .ok = checkAndMove});
}

} // namespace qarmo
