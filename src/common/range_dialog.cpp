#include "common/range_dialog.h"

#include "pickers/pickers.h"

namespace qarmo {

RangeDialog::RangeDialog(std::string caption, std::string heading, std::string errorPrefix, const Controls& options)
    : Dialog(std::move(caption)), employeeEntries(employees.entries(PYSelectEmployee)),
      errorPrefix_(std::move(errorPrefix)) {
    Controls content{label(std::move(heading)).bold(), employeeEntries, dates.entries()};
    content.insert(content.end(), options.begin(), options.end());
    setContent(content);
}

bool RangeDialog::opening() {
    employees.coverAll(levelListsLogin());
    return true;
}

bool RangeDialog::takeOk() {
    if (!employees.check() || !dates.check())
        return false;
    bool done = false;
    attempt(errorPrefix_, [&] {
        if (dates.hasPostedPeriod()) {
            message("Payment Period has been posted|Unpost it first!", "Warning", Icon::Stop);
            finish(Response::Cancelled);
        } else {
            done = process();
        }
    });
    return done;
}

} // namespace qarmo
