#pragma once

#include "frame/form.h"
#include "platform/framework/sql_list.h"
#include "tables/organisation/PY_Setup.h"

// What the three annual tax forms share.
namespace qarmo {

/// Its row is made and removed by the tax-year processes, never here.
class AnnualForm : public Form {
protected:
    AnnualForm(Table& table, const Field& settingsRow, const Field& identifiedBy, std::string caption);

    /// Stores the entries, has the database work the row out again and shows the result. Cancel does not undo it.
    /// After an error nothing is stored and the entries stay on the form.
    void recompute(const Handler& routine);
    /// The employer's taxpayer number, name and address.
    Control withholder();

    PY_Setup settings;

private:
    Table& row_;
};

/// A value that the clerk only reads.
Control given(std::string prompt, Field& field, int width = 0);
/// A numbered line of a form, with its amount to the right. It is read-only until it is told otherwise.
Control line(int number, const std::string& caption, Field& amount);
/// A click on the empty list disables the print button, until the list has a row again.
void offerWhileRowsExist(const Control& print, SqlList& list);
/// A year, without a thousands separator.
inline const Picture yearPicture{"@n_4"};
/// The rows of the year of the current accounting period.
Sql inCurrentYear(const Field& taxYear);

} // namespace qarmo
