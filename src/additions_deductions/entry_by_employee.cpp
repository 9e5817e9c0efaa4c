// One employee's user entries and bonus, and the forms of a single line.
#include "additions_deductions/additions_deductions.h"
#include "additions_deductions/entered_amounts.h"
#include "frame/form.h"
#include "platform/framework/sql_list.h"
#include "tables/additions_deductions/PY_ADName.h"
#include "tables/additions_deductions/PY_ADPayroll.h"

namespace qarmo {
namespace {

ListDeclaration userEntries(const std::string& employee, int period) {
    const auto withinLimit = [] { return holdToLimit(ValueFormula::UserEntry); };
    return onlyEdited({.table = PAPY2,
                       .columns = lineColumns(PAN.ADName, Column{"Amount", PAPY2.Amount_}.editable(withinLimit)),
                       .joins = {{PAN, PAPY2.AD_, PAPY2.ADNo}},
                       .filter = linesOfADPayroll(employee, period) && componentIs(ValueFormula::UserEntry)});
}

/// Each amount is stored as it is entered: OK and Cancel only close the window.
class UserEntry : public Dialog {
public:
    UserEntry(const std::string& employee, int period)
        : Dialog{"Update User Entry A/D"}, lines_{userEntries(employee, period)} {
        setViewOnly(request() == Request::View);
        // approvalHasBegun() reads PAPY's buffer, so the payroll is loaded before the list is
        // enabled or disabled.
        PAPY.fetch(employee, period);
        lines_.control().enable(!approvalHasBegun());
        lines_.onRow([this] {
            // The total is asked of the database rather than added up from the rows, so it goes by
            // the amounts as they are stored.
            total_ = callFunction<Decimal>("PY_CountADAmt", PAPY.EmpID, PAPY.PmtID, ValueFormula::UserEntry);
        });
        setContent({lines_.panel(), row({spring(), display("Control Amount:", total_).beside(display("", PAPY.Ccy))})});
    }

private:
    bool takeOk() override { return true; }

    SqlList lines_;
    AmountField total_;
};

/// Loads the name of the line in its buffer, and shows it.
Control nameOfLine(std::string prompt) {
    // The fetch happens once, when the control is built. PAPY2 must already hold the line, as its
    // kind and number are the key.
    PAN.fetch(PAPY2.AD_, PAPY2.ADNo);
    return display(std::move(prompt), PAN.ADName);
}

class BonusEntry : public Dialog {
public:
    BonusEntry(const std::string& employee, int period) : Dialog{"Annual Bonus", "&OK", "&Cancel"} {
        PAPY.fetch(employee, period);
        // An employee may have no bonus line for the period. The length of service then stays
        // empty, and takeOk() finds nothing to save.
        if (PAPY2.fetchWhere(linesOfADPayroll(employee, period) && componentIs(ValueFormula::AnnualBonus)))
            service_ = lengthOfService(employee, period);
        else
            PAPY2.AD_ = "D";
        // The rule's answer is not used: holdToLimit() has already cut the amount in the buffer,
        // which is what OK stores.
        const Control amount = entry("Amount:", PAPY2.Amount_).onAccept([] { holdToLimit(ValueFormula::AnnualBonus); });
        setContent({generalTab({display("Employee ID:", PAPY.EmpID),
                                display("Payment Period ID:", [] { return PAPY.PmtID.value(); }), kindOfLine(),
                                nameOfLine("A/D Name:"), display("Length of Service:", service_),
                                amount.enable(PAPY.Approved != 1)})});
        // OK is stricter than the amount: one approver's consent is enough to disable it, while
        // the amount is disabled once the payroll itself is approved.
        okButton().enable(!approvalHasBegun());
    }

private:
    // Without a loaded line the window just closes. Otherwise the result of the update decides
    // whether OK goes through.
    bool takeOk() override {
        return !PAPY2.isLoaded() || attempt([] { PAPY2.update(); });
    }

    TextField service_{30};
};

/// A form on the amount of the line in its buffer.
class LineForm : public Form {
public:
    // No key is passed in: the line must already be in PAPY2's buffer, from which the kind, name
    // and amount are taken. amountRule is all that differs in behaviour between the form's two
    // uses.
    LineForm(std::string caption, std::string namePrompt, const Handler& amountRule)
        : Form{{.table = PAPY2, .caption = std::move(caption), .title = FormTitle::Mode}} {
        setContent({generalTab(
            {kindOfLine(), nameOfLine(std::move(namePrompt)), entry("Amount:", PAPY2.Amount_).onAccept(amountRule)})});
    }
};

} // namespace

void FPYUserEntry(const std::string& employee, std::int32_t paymentPeriod) {
    runWindow<UserEntry>("FPYUserEntry", employee, paymentPeriod);
}

void FPYAnnBonus(const std::string& employee, std::int32_t paymentPeriod) {
    runWindow<BonusEntry>("FPYAnnBonus", employee, paymentPeriod);
}

void FPYADPayrollDtl() {
    // An empty rule: here the amount is not held to the limit.
    const auto anyAmount = [] {};
    runWindow<LineForm>("FPYADPayrollDtl", "A/D Payroll Detail", "Name:", anyAmount);
}

void FPYChangeUserEntry() {
    runWindow<LineForm>("FPYChangeUserEntry", "Change A/D User Entry ",
                        "A/D Name:", [] { holdToLimit(ValueFormula::UserEntry); });
}

} // namespace qarmo
