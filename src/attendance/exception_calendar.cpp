// Holidays, and other dates that are not the day type of their weekday.
#include "attendance/attendance.h"
#include "frame/form.h"
#include "frame/list_window.h"
#include "frame/lookup.h"
#include "tables/attendance/PY_DayType.h"
#include "tables/attendance/PY_ExceptionCalendar.h"

namespace qarmo {
namespace {

// Besides opening the form, this list switches the holiday tick of a row directly by a right click
// in that column.
class CalendarList : public ListWindow {
public:
    CalendarList()
        : ListWindow{"Exception Calendar",
                     {.table = EXC,
                      .columns = {Column{"Holiday", EXC.Holiday}.tick(),
                                  {"Date", EXC.DateID},
                                  {"Description", EXC.Description},
                                  {"Day Type", DTY.Description}},
                      .joins = {{DTY, EXC.DayTypeID}},
                      .form = FPYExceptionCalendar,
                      .buttons = {"&Insert", "&Change", "&Delete"}}} {
        // The right click writes without going through the form, so it tests for itself that the
        // user holds Change and that the window is not for viewing only.
        list.onRightClick([this](int column) {
            if (column == holidayColumn && holds("Change") && !isViewOnly())
                toggleHoliday();
        });
    }

private:
    // Must match the place of the Holiday column in the declaration above, counted from 0.
    static constexpr int holidayColumn = 0;

    // A 1 becomes 0 and any other value becomes 1. The list is read again even after a failed
    // update, so that it shows what is stored and not the switched value in the buffer.
    void toggleHoliday() {
        EXC.Holiday = EXC.Holiday == 1 ? 0 : 1;
        reportingErrors([] { EXC.update(); });
        list.reload();
    }
};

bool pickDayType() {
    return pickInto(EXC.DayTypeID, DTY.DayTypeID, TPYDayType);
}

/// A date may go without a day type, and then has that of its weekday.
bool acceptDayType() {
    // A known number stands at once; an unknown or empty one opens the list of day types. If
    // nothing is picked there, an empty entry is accepted, but a number that does not exist is
    // refused.
    return DTY.fetch(EXC.DayTypeID) || pickDayType() || EXC.DayTypeID.empty();
}

// Edits the dates directly in the rows, and also serves as a picker when it is opened with the
// Select request.
class CalendarSheet : public Procedure {
public:
    CalendarSheet() : Procedure{"Exception Calendar"} {
        setViewOnly(request() == Request::View);
        // When a date was to be selected, leaving by Exit means that none was chosen, so the
        // caller must be told Cancelled. Otherwise the window has simply done its work.
        const Control exit = button(
            "Exit", [this] { finish(request() == Request::Select ? Response::Cancelled : Response::Completed); });
        setCancelButton(exit.icon(Icon::Exit));
        setLayout(column({row({entry("Search:", search_).harmless().onAccept([this] { search(); }), spring()}),
                          dates_.panel(), row({dates_.selectButton(), spring(), exit})}));
        // The day type's description comes from the joined table and is the one column that is not
        // searched. A text typed for the former column would not suit the new one, so it is
        // cleared and the list is read without it.
        dates_.onSort([this] {
            searchable_ = dates_.sortedField() != &DTY.Description;
            search_.clear();
            search();
        });
    }

private:
    // On a column that is not searched, the typed text is left out and an empty one is passed.
    void search() { dates_.searchFor(searchable_ ? search_.get() : ""); }

    TextField search_{19};
    /// The search works on the column whose heading was clicked last.
    bool searchable_ = false;
    SqlList dates_{{.table = EXC,
                    .columns = {Column{"H", EXC.Holiday}.tick().editable(),
                                Column{"Date", EXC.DateID}.editable(),
                                Column{"Description", EXC.Description}.editable(),
                                Column{"Day Type ID", EXC.DayTypeID}.editable(acceptDayType).lookup(pickDayType),
                                {"Day Type Description", DTY.Description}},
                    .joins = {{DTY, EXC.DayTypeID}}}};
};

} // namespace

void TPYExceptionCalendar1() {
    runWindow<CalendarList>("TPYExceptionCalendar1");
}

// The date is the entry that must be filled, and it can be edited in a stored row too. A new date
// starts as a holiday.
void FPYExceptionCalendar() {
    runForm("FPYExceptionCalendar", {.table = EXC,
                                     .caption = "Update Exception Calendar",
                                     .identifiedBy = &EXC.Description,
                                     .content = {generalTab({
                                         entry("Date ID:", EXC.DateID).required(),
                                         entry("Description:", EXC.Description),
                                         fileDrop("Day Type:", EXC.DayTypeID, DTY.Description, DTY.DayTypeID),
                                         check("Holiday", EXC.Holiday),
                                     })},
                                     .keyEditable = true,
                                     .primeFields = [] { EXC.Holiday = 1; }});
}

void TPYExceptionCalendar() {
    runWindow<CalendarSheet>("TPYExceptionCalendar");
}

} // namespace qarmo
