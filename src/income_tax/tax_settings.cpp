// The reliefs, allowances and brackets of each tax year.
#include "frame/form.h"
#include "frame/list_window.h"
#include "income_tax/income_tax.h"
#include "pickers/lists.h"
#include "tables/income_tax/PY_TaxSetup.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace qarmo {
namespace {

// The percent sign is only a label and nothing is converted here, so five percent is entered as 5
// and not as 0.05.
Control rateEntry(std::string prompt, DecimalField& rate) {
    return entry(std::move(prompt), rate).picture("@n-7.2").beside(label("%"));
}

Control reliefTab() {
    return tab("General",
               {entry("Year ID:", TXS.YearID).picture("@n_7"), entry("Personal Relief:", TXS.TaxFreeS),
                entry("Spousal Relief:", TXS.TaxFreeM), entry("Dependant Relief:", TXS.TaxFreeD),
                entry("Maximum Dependants:", TXS.MAXDEPENDANTS), rateEntry("Tax Adm. Alw.:", TXS.TaxAdmAlw_Pct),
                entry("Tax Adm. Alw. Limit for Employees:", TXS.TaxAdmAlw_LimitA),
                entry("Tax Adm. Alw. Limit for Retirees:", TXS.TaxAdmAlw_LimitB),
                rateEntry("Net Rate for Special Tax:", TXS.TAX_RATESPECIALISTEMP),
                entry("Limit Tax (a day):", TXS.LIMITDAYTAX), entry("Limit Tax (a month):", TXS.LIMITMONTHTAX),
                entry("Limit Goverment Reponsibility Tax:", TXS.LIMITFROMGOVRESP),
                entry("Limit Net Pay Emp. for Gov. Resp:", TXS.LIMITNETPAYGOVRESP)});
}

/// With N limits in use there are N + 1 rates: the last is for the income above limit N.
Control bracketTab() {
    // Pointers to the fields in the order of their numbers, so that limit or rate N is element N -
    // 1. The order matters, since captions and conditions are both derived from the position.
    // There are ten limits and eleven rates.
    const std::array limits{&TXS.TAX_LIMIT1, &TXS.TAX_LIMIT2, &TXS.TAX_LIMIT3, &TXS.TAX_LIMIT4, &TXS.TAX_LIMIT5,
                            &TXS.TAX_LIMIT6, &TXS.TAX_LIMIT7, &TXS.TAX_LIMIT8, &TXS.TAX_LIMIT9, &TXS.TAX_LIMIT10};
    const std::array rates{&TXS.TAX_RATE1, &TXS.TAX_RATE2,  &TXS.TAX_RATE3, &TXS.TAX_RATE4,
                           &TXS.TAX_RATE5, &TXS.TAX_RATE6,  &TXS.TAX_RATE7, &TXS.TAX_RATE8,
                           &TXS.TAX_RATE9, &TXS.TAX_RATE10, &TXS.TAX_RATE11};
    // Makes a condition for later use. The number is captured by value, because the condition
    // outlives the loop that asks for it, while USETAXLIMITNO is read at each call, so the entries
    // follow the drop.
    const auto usesLimit = [](int number) { return [number] { return TXS.USETAXLIMITNO >= number; }; };
    // A rate is needed once the limit before it is in use. With USETAXLIMITNO at 2, limits 1 and 2
    // and rates 1 to 3 are enabled: rate 3 asks for limit 2, rate 4 for limit 3. Rate 1 has no
    // limit before it, so std::max makes it ask for limit 1 rather than for 0, which would be met
    // even with no limit in use.
    const auto rate = [&](int number) {
        return rateEntry(fmt::format("Tax Rate {}:", number), *rates[number - 1])
            .enabledWhen(usesLimit(std::max(number - 1, 1)));
    };

    Choices counts;
    const Control brackets = column({});
    for (int number = 1; number <= std::ssize(limits); ++number) {
        counts.push_back({std::to_string(number), number});
        const Control limit = entry(fmt::format("Tax Limit {}:", number), *limits[number - 1]);
        brackets.add(row({limit.enabledWhen(usesLimit(number)), spring(), label("<="), rate(number)}));
    }
    // The rate above the tenth limit, enabled only when all ten are in use. With fewer, the
    // open-ended rate stands in a row whose own limit is disabled: with two limits it is rate 3,
    // beside the disabled limit 3.
    brackets.add(row({spring(), label(">"), rate(std::ssize(rates))}));
    return tab("Tax Rate", {drop("Tax Limit Range:", TXS.USETAXLIMITNO, counts), brackets});
}

// Proposes the year after the latest one set up, so 2030 gives 2031. On an empty table max() is
// null, and so is null + 1, so coalesce falls back to the current year.
void proposeYear() {
    TXS.YearID =
        selectValue<int>({"select coalesce(max(YearID) + 1, extract(year from current_date)) from PY_TaxSetup"});
}

} // namespace

// Starts from the declaration of the picker and changes its own copy, so the picker keeps its
// headings.
void TPYTaxSetup() {
    ListDeclaration years = taxSetupList();
    // The picker's headings are this list's sort choices; its own headings have full stops.
    for (Column& column : years.columns) {
        years.sorts.emplace_back(column.look.heading, *column.field);
        // Has to come after the sort choice has taken the heading, or the choice would get the
        // full stop too.
        column.look.heading = replaced(column.look.heading, "Adm Alw", "Adm. Alw.");
    }
    years.form = FPYTaxSetup;
    runList("TPYTaxSetup", "Tax Setup ", std::move(years));
}

// The proposed year is only a starting value for a new setup; Year ID is an ordinary entry on the
// first tab.
void FPYTaxSetup() {
    runForm({"FPYTaxSetup", "Error - FPYTaxsetup "}, {.table = TXS,
                                                      .caption = "Update Tax Setup",
                                                      .title = FormTitle::Mode,
                                                      .content = {sheet({reliefTab(), bracketTab()})},
                                                      .primeFields = proposeYear});
}

} // namespace qarmo
