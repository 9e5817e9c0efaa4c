#pragma once

#include "common/payroll_grouping.h"
#include "payroll/summary_panel.h"
#include "platform/framework/sql_list.h"
#include "tables/employees/codes.h"
#include "tables/payroll/PY_PmtPeriod.h"

namespace qarmo {

/// The tabs on which the payroll form, the pending-approval window and the calculator's result show a payroll.
/// Once its layout is set, each window states where it differs, through control(field).
class PayrollTabs {
public:
    /// How the site, the entity and the grade are shown.
    enum class Codes { AsDropLists, WithDescriptions };
    /// Adds a window's own columns or form to a list of lines.
    using LineOptions = std::function<void(ListDeclaration&)>;

    PayrollTabs(PayrollTable& payroll, PayrollLineTable& lines, Codes codes, const LineOptions& lineOptions = {});

    /// "Payroll" to "Deduction", followed by the window's own.
    [[nodiscard]] Control sheet(const Controls& moreTabs = {});
    /// Shows the payroll that is now in the buffer.
    void follow();

    /// That of the payroll, as follow() last read it.
    [[nodiscard]] const PY_PmtPeriod& period() const { return period_; }
    /// The pay method of the base pay and then that of the other salary, each if the period pays its frequency.
    [[nodiscard]] std::vector<PayMethod> methodsInUse() const;
    /// The sixteen figures, which are left editable.
    [[nodiscard]] Control attendance() const { return attendance_; }
    /// Those in which the additions and the deductions were read, where their lines keep one.
    [[nodiscard]] std::vector<std::string> snapshotsOfRead() const {
        return {additions_.snapshotOfRead(), deductions_.snapshotOfRead()};
    }

    SummaryPanel summary;

private:
    [[nodiscard]] ListDeclaration linesOfKind(const char* kind, const LineOptions& options) const;
    [[nodiscard]] Control identity() const;
    [[nodiscard]] Control payTerms() const;
    [[nodiscard]] Control taxTerms() const;
    [[nodiscard]] Control attendanceFigures() const;
    [[nodiscard]] Control named(std::string prompt, Field& code, const Field& key, const Field& description) const;

    PayrollTable& payroll_;
    PayrollLineTable& lines_;
    Codes codes_;
    PY_PmtPeriod period_;
    /// Those of the period that the payroll's figures describe, as follow() last read them.
    int daysPaid_ = 0;
    SqlList additions_;
    SqlList deductions_;
    Control attendance_;
};

/// Part of the pay, or all, goes to bank accounts.
inline bool transfers(PayMethod method) {
    return method == PayMethod::BankTransfer || method == PayMethod::PartCashPartTransfer;
}

/// Hides these amounts from a user who lacks the right.
void concealWithout(const std::string& right, const std::vector<const Field*>& amounts);
/// Gives these fields the window's own prompts.
void reword(const std::vector<std::pair<const Field*, std::string>>& prompts);

} // namespace qarmo
