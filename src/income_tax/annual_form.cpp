/*
 * Builds what the annual tax forms have in common: a form on one row with the employer's settings,
 * a recomputation in the database, and helpers for read-only lines and print buttons.
 */
#include "income_tax/annual_form.h"

#include <fmt/core.h>

namespace qarmo {

AnnualForm::AnnualForm(Table& table, const Field& settingsRow, const Field& identifiedBy, std::string caption)
    : Form{{.table = table,
            .caption = std::move(caption),
            .identifiedBy = &identifiedBy,
            .keyEditable = true,
            .insertAllowed = false,
            .deleteAllowed = false}},
      row_{table} {
    settings.fetch(settingsRow);
}

void AnnualForm::recompute(const Handler& routine) {
    attempt([&] {
        // The order matters: the turn is taken before the row is written, the routine works from
        // the entries just stored, and the reread fetches its results before the commit.
        row_.keepTyped([&] {
            Transaction transaction;
            callRoutine("PY_TakeTurn");
            row_.update();
            routine();
            row_.reread();
            transaction.commit();
        });
    });
}

Control AnnualForm::withholder() {
    constexpr int width = 30;
    return column({given("NPWP PEMOTONG PAJAK:", settings.NPWPPP, width),
                   given("NAMA PEMOTONG PAJAK:", settings.NAMAPP, width),
                   given("ALAMAT PEMOTONG PAJAK:", settings.ALAMATPP, width)});
}

Control given(std::string prompt, Field& field, int width) {
    return entry(std::move(prompt), field).width(width).readOnly();
}

Control line(int number, const std::string& caption, Field& amount) {
    return given(fmt::format("{}. {}", number, caption), amount)
        .picture("@n-25.4")
        .beside(label(fmt::format("{}.", number)));
}

void offerWhileRowsExist(const Control& print, SqlList& list) {
    // The button is captured by value but the list by reference, so the list must outlive its
    // handlers. The row handler only enables; disabling is left to the click.
    list.control().onAccept([print, &list] { print.enable(list.hasRow()); });
    list.onRow([print, &list] {
        if (list.hasRow())
            print.enable();
    });
}

Sql inCurrentYear(const Field& taxYear) {
    return {"? = (select YearID from KVPeriod where PeriodID = ?)", storedColumn(taxYear), Glo.CurrentPeriod};
}

} // namespace qarmo
