// Creating, recalculating and deleting the annual forms of a tax year.
#include "frame/lookup.h"
#include "income_tax/annual_form.h"
#include "income_tax/income_tax.h"
#include "pickers/pickers.h"
#include "tables/income_tax/PY_F1721.h"
#include "tables/income_tax/PY_F1721_A1.h"
#include "tables/income_tax/PY_TaxSetup.h"
#include "tables/routine_codes.h"

#include <fmt/core.h>

namespace qarmo {
namespace {

// What differs between the processes; runYearProcess supplies the dialog, the entry of the year
// and the handling of errors.
struct YearProcess {
    const char* caption;
    const char* heading;
    /// True closes the window.
    bool (*work)(int year);
    const char* prompt = "Year ID:";
};

void runYearProcess(const ProcedureName& name, const YearProcess& process) {
    Int16Field year;
    const auto ok = [&] {
        // Stays false when the work throws, so a failure leaves the dialog open. A year without a
        // tax setup counts as done: the dialog closes and the work is not called.
        bool done = false;
        return allFilled({&year}) && attempt([&] { done = !TXS.fetch(year) || process.work(year); }) && done;
    };
    runDialog(
        name,
        {.caption = process.caption,
         .content = {group(process.heading,
                           {lookupEntry(process.prompt, year, {TXS.YearID, SelectPYTaxSetup}).picture(yearPicture)})},
         .ok = ok});
}

int statementsOf(int year) {
    return countRows(FA1, equals(FA1.THNTAKWIM, year));
}

int returnsOf(int year) {
    return countRows(F21, equals(F21.THNTAKWIM, year));
}

// Asks only when there is something to overwrite; with a count of 0 it agrees without a question.
bool mayOverwrite(int existing, int year) {
    return existing == 0 || confirm(fmt::format("Form in year ID {} already exists|Do you want to overwrite?", year));
}

// Answering No skips the routine but still closes the dialog, as the result is true either way.
// One call covers all employees of the year.
bool createStatements(int year) {
    if (mayOverwrite(statementsOf(year), year))
        callRoutine("PY_CreateF1721_A1All", year, Mode::Create);
    return true;
}

// The same routine as for creating, told apart by the mode. It needs existing statements, so a
// year without them gets a message instead of a call.
bool recalculateStatements(int year) {
    if (statementsOf(year) > 0)
        callRoutine("PY_CreateF1721_A1All", year, Mode::Recalculate);
    else
        message(fmt::format("There is no record in Form 1721_A1 at {}|Create it first!", year), "Warning", Icon::Stop);
    return true;
}

// Unlike the statements, the return need not exist yet: with none for the year the routine is
// called straight away, and with one the user is asked first.
bool recalculateReturn(int year) {
    if (mayOverwrite(returnsOf(year), year))
        callRoutine("PY_CreateF1721", year, Mode::Recalculate);
    return true;
}

// With neither statements nor a return for the year there is nothing to confirm, and the dialog
// closes. Answering No gives false, which keeps the dialog open so that another year can be
// entered.
bool deleteForms(int year) {
    if (statementsOf(year) + returnsOf(year) == 0)
        return true;
    if (!confirm(fmt::format("Form in Tax Year {} will delete!|Do you want to continue?", year)))
        return false;
    // Both deletions share one transaction, so a year never loses its statements but keeps its
    // return because the second deletion failed. PY_TakeTurn is called inside the transaction and
    // before the first deletion; keep that order.
    Transaction transaction;
    callRoutine("PY_TakeTurn");
    deleteRows(FA1, equals(FA1.THNTAKWIM, year));
    deleteRows(F21, equals(F21.THNTAKWIM, year));
    transaction.commit();
    return true;
}

} // namespace

void TPYProcessF1721A1() {
    runYearProcess({"TPYProcessF1721A1", "Error on TPYF1721A1 - "},
                   {"Process Create Form 1721", "Process Create Form 1721", createStatements});
}

void TPYProcessRecalF1721A1() {
    runYearProcess({"TPYProcessRecalF1721A1", "Error on TPYF1721A1 - "},
                   {"Process Recalculation Form 1721", "Process Recalculate Form 1721", recalculateStatements});
}

void TPYProcessRecalF1721() {
    runYearProcess({"TPYProcessRecalF1721", "Error on TPYProcessRecalF1721 - "},
                   {"Process Recalculation Form 1721", "Process Recalculate Form 1721", recalculateReturn});
}

void TPYProcessDelForm() {
    runYearProcess("TPYProcessDelForm", {"Delete Form", "Process Delete Form at:", deleteForms, "Takwim Year :"});
}

} // namespace qarmo
