/*
 * Builds the settings tabs whose entries check each other. The entries work directly on the buffer
 * of PY_Setup or on the key variables, so these must be filled before a tab is built and must
 * outlive its controls. A check runs when an entry is accepted, after the new value is already in
 * its field; refusing therefore means putting back the old value, emptying the field or keeping
 * the focus there. Nothing is stored here, as saving is left to the form.
 */
#include "organisation/settings_tabs.h"

#include "common/dimensions.h"
#include "frame/lookup.h"
#include "frame/procedure.h"
#include "pickers/pickers.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/organisation/PY_Setup.h"
#include "tables/suite/APSUPPLIER.h"
#include "tables/suite/GLCOSTCENTERNAMES.h"
#include "tables/suite/GLJournalType.h"
#include "tables/suite/RPTrType.h"

#include <algorithm>
#include <fmt/format.h>

namespace qarmo {
namespace {

// Grouping

bool mayChangeCostCentreSet(const Dimension& changed, int accepted) {
    // The new number is already in the column, so the old one comes in as an argument. Codes are
    // looked for under the old number, because they carry it as their CCNo and would be left
    // behind by a change.
    const int wanted = changed.costCentreSetColumn;
    // The changed dimension counts itself, so a single hit is fine and two mean a conflict. With
    // sets 3 and 5 in groups 1 and 2, entering 5 in group 1 gives two hits and is refused.
    const auto hasIt = [wanted](const Dimension& any) { return any.costCentreSetColumn == wanted; };
    if (countRows(changed.codes, equals(changed.codes.CCNo, accepted)) > 0)
        message(fmt::format("CCNo ({}) already exists in Group {}|cannot change CCNo!", accepted,
                            changed.captionColumn.get()),
                "Warning!", Icon::Stop);
    else if (std::ranges::count_if(dimensions(), hasIt) > 1)
        message(fmt::format("CCNo ({}) have been used by another Group", wanted), "Warning!", Icon::Stop);
    else
        return GLC5.fetch(wanted);
    return false;
}

// Remembers the last number that passed, starting with the one in the column when the tab is
// built. It is shared because the handler outlives this call. The handler also keeps a reference
// to the dimension, so dimensions() must hand out lasting objects.
Control costCentreSetEntry(const Dimension& dimension) {
    Int32Field& set = dimension.costCentreSetColumn;
    const auto accepted = std::make_shared<int>(set);
    return lookupEntry("Cost Center No:", set,
                       {.key = GLC5.No_,
                        .picker = PYSelectCostCenter,
                        .description = &GLC5.Description,
                        .unknown = Unknown::Keep})
        .onAccept([&dimension, &set, accepted] {
            if (set != *accepted && mayChangeCostCentreSet(dimension, *accepted))
                *accepted = set;
            // Restores the old number after a refusal and changes nothing otherwise: with 3
            // accepted and 5 refused, the entry shows 3 again.
            set = *accepted;
        });
}

// Posting

/// A code that no row has opens the picker. A row that the lookup's filter refuses keeps the focus in the entry.
/// `take` finds the row in its buffer, which is empty for a refused one.
Control checkedLookup(std::string prompt, TextField& code, const Lookup& lookup, Handler take) {
    // The entry gets the key and the picker but not the filter. It can thus load a row that the
    // filter refuses, which lets the handler tell such a row from a code that does not exist.
    return lookupEntry(std::move(prompt), code, {.key = lookup.key, .picker = lookup.picker, .unknown = Unknown::Keep})
        .onAccept([&code, lookup, take = std::move(take)] {
            Table& table = tableOf(lookup.key);
            if (!code.empty() && !table.isLoaded())
                pickInto(code, lookup.key, lookup.picker);
            // Fetches again with the filter, since the picker may have changed the code. `take`
            // runs after a refusal too, so no description of an earlier code stays on show.
            if (!table.fetchWhere(equals(lookup.key, code) && lookup.filter()))
                control(code).focus();
            take();
        });
}

// The settings row keeps its own copies of what it needs from the journal type, so they have to be
// renewed whenever the type is accepted.
Control journalTypeEntry() {
    const auto copyType = [] {
        SET.PYTRTYPEDESC = firstCharacters(GLJ.Description.get(), SET.PYTRTYPEDESC.size());
        SET.PYNUMBERING.set(GLJ.Numbering);
        SET.PYCL = static_cast<std::int16_t>(GLJ.CL.get());
        SET.PYXRTYPE.set(GLJ.XRType);
    };
    const Lookup type{.key = GLJ.JournalType, .picker = SelectPYGLJournalType, .filter = payrollJournalTypes};
    return checkedLookup("Transaction Type:", SET.PYTRTYPE, type, copyType).beside(display("", SET.PYTRTYPEDESC));
}

/// A stored code only has to exist; one that is entered must pass the filter to show its description.
Control payablesEntry(std::string prompt, TextField& code, const Lookup& lookup) {
    // The filter is left out here, so a supplier that was blocked after it was chosen stays. An
    // emptied code reaches the store only with the next save.
    if (!tableOf(lookup.key).fetch(code))
        code.clear();
    const Field& description = *lookup.description;
    // A copy, because both supplier entries use the one buffer of APS4. Reading the buffer
    // directly would show the supplier fetched last beside both.
    const auto shown = std::make_shared<Value>(description.value());
    const Control text = display("", [shown] { return *shown; }).width(30);
    const auto takeDescription = [shown, &description] { *shown = description.value(); };
    return checkedLookup(std::move(prompt), code, lookup, takeDescription).beside(text);
}

// Jamsostek

Control contributionRow(std::string prompt, DecimalField& percentage, std::string programme, Int32Field& number,
                        const JamsostekKeys& all) {
    const auto isDeduction = [] { return equals(PAN.AD_, "D"); };
    // An empty number passes, so several programmes may go without a deduction. The count includes
    // the entry itself: if JKK has 12 and JHT gets 12 too, it is 2 and JHT is emptied. The lookup
    // keeps unknown numbers, so the handler has to empty those as well.
    const auto checkNumber = [&number, &all, programme = std::move(programme)] {
        if (number.empty())
            return;
        if (std::ranges::count(all.deductions, number.get(), &Int32Field::get) > 1) {
            message("ADNo " + programme + " have been used by another ADNo Jamsostek", "Warning!", Icon::Stop);
            number.clear();
        } else if (!PAN.isLoaded()) {
            number.clear();
        }
    };
    return entry(std::move(prompt), percentage)
        .picture("@n-7.2")
        .beside(label("%"),
                lookupEntry("A/D No.", number, {PAN.ADNo, SelectPYADNameJam, &PAN.ADName, isDeduction, Unknown::Keep})
                    .picture("@n-7")
                    .onAccept(checkNumber));
}

// Overtime rounding

/// The five limits, or the five times that they round to.
struct Steps {
    // Holds pointers, so a copy of it still reaches the same fields of the settings row.
    std::string name;
    std::array<Int16Field*, 5> fields;
};

/// Only neighbours are compared, and only where both are in use.
void keepAscending(const Steps& steps, int step) {
    // Steps count from 1 and the array from 0. A step beyond either end, 0 or 6, has the value 0,
    // like one that is not in use.
    Int16Field& own = *steps.fields[step - 1];
    const auto valueOf = [&](int other) {
        return other >= 1 && other <= std::ssize(steps.fields) ? steps.fields[other - 1]->get() : 0;
    };
    const auto refuseAgainst = [&](int other, const char* relation) {
        own.clear();
        refuse(control(own), fmt::format("{0} {1} must {2} than {0} {3}", steps.name, step, relation, other), "Warning",
               Icon::Information);
    };
    if (own.empty())
        return;
    // Equal neighbours are refused too. With 10, 20 and 30, changing step 2 to 30 passes against
    // 10 but fails against the 30 of step 3, and step 2 is emptied.
    if (valueOf(step - 1) >= own)
        refuseAgainst(step - 1, "greater");
    else if (valueOf(step + 1) != 0 && valueOf(step + 1) <= own)
        refuseAgainst(step + 1, "smaller");
}

// The dash stores 0, which keepAscending takes as not in use. The handler copies the steps, since
// the caller's are gone once the tab is built.
Control stepDrop(std::string prompt, const Steps& steps, int step, std::initializer_list<int> minutes) {
    Choices choices{{"-", 0}};
    for (const int count : minutes)
        choices.push_back({std::to_string(count), count});
    return drop(std::move(prompt), *steps.fields[step - 1], choices).onAccept([steps, step] {
        keepAscending(steps, step);
    });
}

} // namespace

Control groupingTab(const Condition& integrated) {
    Controls rows;
    for (const Dimension& dimension : dimensions()) {
        rows.push_back(entry(fmt::format("Group {} Name:", dimension.number), dimension.captionColumn));
        rows.push_back(costCentreSetEntry(dimension).shownWhen(integrated));
    }
    return tab("Group", rows);
}

Control postingTab(const PayablesKeys& payables) {
    const Lookup type{RPT1.TrType, PYSelectTRTypeCrdAP, &RPT1.Description, creditAdjustmentTypes};
    const Lookup supplier{APS4.SuppID, PYSelectAPSupp, &APS4.SuppName, [] { return differs(APS4.BlockAP_, 1); }};
    const Controls adjustment{payablesEntry("Transaction Type:", payables.transactionType, type),
                              payablesEntry("Supplier ID:", payables.salarySupplier, supplier),
                              payablesEntry("Supp ID Tax Payable:", payables.taxSupplier, supplier)};
    return tab("GL / AP", {group("GL", {journalTypeEntry()}), group("AP Credit Adjusment", adjustment)});
}

Control jamsostekTab(const JamsostekKeys& jamsostek) {
    // The names go by position and must keep the order in which JamsostekKeys lists its keys. The
    // percentage columns are less regular: J2 uses ASTEK without a number, and the last entry uses
    // PENSION.
    const auto& [jkk, jht, jkm, jpkSingle, jpkMarried] = jamsostek.deductions;
    return tab("Jamsostek", {entry("No. Pendaftaran (NPP):", jamsostek.registration).width(30),
                             contributionRow("Jaminan Kecelakaan Kerja (JKK):", SET.ASTEK1, "JKK", *jkk, jamsostek),
                             contributionRow("Jaminan Hari Tua (JHT):", SET.ASTEK2, "JHT", *jht, jamsostek),
                             contributionRow("Jaminan Kematian (JKM):", SET.ASTEK3, "JKM", *jkm, jamsostek),
                             label("Jaminan Pemeliharaan Kesehatan (JPK):"),
                             contributionRow("J1:", SET.ASTEK4, "JPK J1", *jpkSingle, jamsostek),
                             contributionRow("J2:", SET.ASTEK, "JPK J2", *jpkMarried, jamsostek),
                             entry("Denda Iuran:", SET.PENSION).picture("@n-7.2").beside(label("%"))});
}

// Limits and times are two separate ascending series. A limit is not compared with the time beside
// it.
Control overtimeRoundingTab() {
    const Steps limits{"Limit",
                       {&SET.ROUNDLIMIT1, &SET.ROUNDLIMIT2, &SET.ROUNDLIMIT3, &SET.ROUNDLIMIT4, &SET.ROUNDLIMIT5}};
    const Steps times{"Round Limit",
                      {&SET.ROUNDTIME1, &SET.ROUNDTIME2, &SET.ROUNDTIME3, &SET.ROUNDTIME4, &SET.ROUNDTIME5}};
    Controls rows;
    for (int step = 1; step <= std::ssize(limits.fields); ++step)
        rows.push_back(
            stepDrop(fmt::format("Limit {}:", step), limits, step, {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60})
                .beside(stepDrop("Round to:", times, step, {10, 15, 30, 45, 60}), label("minutes")));
    return tab("Overtime Rounding", rows);
}

} // namespace qarmo
