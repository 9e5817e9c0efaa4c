/*
 * Lists and edits the rules that grant extra leave days by years worked. The form adds a rule's
 * extra days to the yearly default from the setup table and shows the total; default and total are
 * for display and are not fields of the rule.
 */
#include "frame/form.h"
#include "frame/list_window.h"
#include "leave_loans/leave_loans.h"
#include "tables/leave_loans/PY_LeaveRule.h"
#include "tables/organisation/PY_Setup.h"

namespace qarmo {
namespace {

class LeaveRuleForm : public Form {
public:
    LeaveRuleForm()
        : Form{{.table = LER, .caption = "Leave Rule", .identifiedBy = &LER.MinWorks, .keyEditable = true}} {
        setContent({generalTab({
            entry("Default Leave given in a year:", defaultDays_).readOnly().beside(label("Days")),
            entry("Minimal Employee Works:", LER.MinWorks).width(7).rule(notNegative()).beside(label("Year")),
            entry("Leave Accual:", LER.LeaveAcc).width(7).rule(notNegative()).beside(label("Days")).onAccept([this] {
                addUp();
            }),
            entry("Total Leave:", totalDays_).readOnly().beside(label("Days")),
        })});
    }

private:
    bool opening() override {
        // The default must be read before addUp, which builds on it. A new rule has no total until
        // its accrual is entered.
        defaultDays_.set(lookUp(SET.LEAVE_IN_A_YEAR, {}));
        if (!inserting())
            addUp();
        return true;
    }

    // With a default of 12 days and an accrual of 3, the total shows 15.
    void addUp() { totalDays_ = defaultDays_ + LER.LeaveAcc; }

    Int16Field defaultDays_;
    Int16Field totalDays_;
};

} // namespace

void TPYLeaveRule() {
    runList("TPYLeaveRule", "Leave Accrual Rule",
            {.table = LER,
             .columns = {{"Min. Works (Year)", LER.MinWorks}, {"Leave Accrual", LER.LeaveAcc}},
             .sortDrop = false,
             .form = FPYLeaveRule,
             .buttons = {"&Insert", "&Change", "&Delete"}});
}

void FPYLeaveRule() {
    runWindow<LeaveRuleForm>("FPYLeaveRule");
}

} // namespace qarmo
