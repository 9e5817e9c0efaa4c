#include "common/bank_account.h"
#include "frame/form.h"
#include "payroll/payroll.h"
#include "tables/payroll/PY_Payroll.h"
#include "tables/payroll/PY_PayrollBankDtl.h"
#include "tables/payroll/PY_PayrollDtl.h"

namespace qarmo {
namespace {

/// A line of the payroll that the caller has named in the line's buffer. The database works the payroll out again
/// when the line is stored; the form leaves it in its buffer as it then stands.
template <class Lines>
class LineForm : public Form {
public:
    LineForm(Lines& line, FormDeclaration declaration)
        : Form{std::move(declaration)}, line_{line}, employee_{line.EmpID}, period_{line.PmtID} {}

protected:
    void primeFields() override {
        line_.EmpID = employee_;
        line_.PmtID = period_;
    }

    bool opening() override {
        readPayroll();
        return true;
    }

    void saved() override { readPayroll(); }

private:
    void readPayroll() const { PYR.fetch(employee_, period_); }

    Lines& line_;
    std::string employee_;
    int period_;
};

class BankLineForm : public LineForm<PY_PayrollBankDtl> {
public:
    BankLineForm() : LineForm{PBD, {.table = PBD, .caption = "Update Payroll Bank", .identifiedBy = &PBD.BankName}} {
        Controls entries = plainBankEntries(PBD);
        entries.insert(entries.begin(), entry("Bank No:", PBD.BankNo));
        entries.push_back(entry("Amount:", PBD.Amount).rule(notNegative()));
        setContent({generalTab(entries)});
    }
};

class DetailLineForm : public LineForm<PY_PayrollDtl> {
public:
    DetailLineForm() : LineForm{PYD, {.table = PYD, .caption = "Update Payroll Detail", .title = FormTitle::Caption}} {
        setTitle(viewing() ? "View Record" : inserting() ? "Record will be Added" : "Record will be Changed");
        setContent({group("", {entry("A/D:", PYD.AD_), entry("No:", PYD.ADNo), entry("Value:", PYD.ADValue)})});
    }
};

} // namespace

void FPYPayrollBank() {
    runWindow<BankLineForm>("FPYPayrollBank");
}

void FPYPayrollDtl() {
    runWindow<DetailLineForm>("FPYPayrollDtl");
}

} // namespace qarmo
