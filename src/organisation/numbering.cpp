// How new employees and leave documents are numbered.
#include "frame/form.h"
#include "organisation/organisation.h"
#include "organisation/setting_keys.h"
#include "platform/framework/sql_list.h"
#include "tables/organisation/PY_LvNumbering.h"
#include "tables/organisation/codes.h"

#include <algorithm>

namespace qarmo {
namespace {

// Shared by the employee prefix and the leave prefix, so changing it alters both.
constexpr int prefixWidth = 5;
constexpr int mostEmployeeDigits = 5;
constexpr int mostLeaveDigits = 7;

// Cuts an entry that is too long down to the limit instead of refusing it: with a limit of 5, 8
// becomes 5 and 3 stays 3. The field is captured by reference and must outlive the control.
Control lengthEntry(std::string prompt, Int32Field& digits, int most) {
    return entry(std::move(prompt), digits).onAccept([&digits, most] { digits = std::min(digits.get(), most); });
}

// Joins two kinds of data: the settings of keys_, which wait for OK, and the rows of PYNum, which
// the list edits through a form of its own. takeOk therefore has nothing to do for the sequences.
class NumberingDialog : public Dialog {
public:
    NumberingDialog() : Dialog{"Employee & Leave Setup"} {
        setContent({sheet({
            tab("Employee",
                {display("Site ID:", [] { return Glo.CurrentSiteID.get(); }).width(10),
                 entry("Employee ID Prefix:", employeePrefix_), entry("Employee ID Next No:", nextEmployee_),
                 lengthEntry("Employee ID Length:", employeeDigits_, mostEmployeeDigits)}),
            tab("Leave", {entry("Leave Doc No Prefix:", leavePrefix_),
                          drop("Leave Doc No Numbering:", leaveNumbering_,
                               {{"Continuous", LeaveNumbering::Continuous},
                                {"Periodic", LeaveNumbering::Periodic},
                                {"MMYY", LeaveNumbering::MonthAndYear},
                                {"YYYY", LeaveNumbering::Year}}),
                          lengthEntry("Leave Doc No Length:", leaveDigits_, mostLeaveDigits), sequences_.panel()}),
        })});
    }

private:
    // The kind of leave numbering is not among the required fields; the others must be filled
    // before anything is written.
    bool takeOk() override {
        return allFilled({&employeePrefix_, &nextEmployee_, &employeeDigits_, &leavePrefix_, &leaveDigits_}) &&
               attempt([this] { keys_.write(); });
    }

    // Stays first, as the references below are initialised by calls on it.
    SettingKeys keys_;
    TextField& employeePrefix_ = keys_.text("PY_EmpIDPrefix", prefixWidth);
    Int32Field& nextEmployee_ = keys_.number("PY_EmpIDNextNo");
    Int32Field& employeeDigits_ = keys_.number("PY_EmpIDCL");
    TextField& leavePrefix_ = keys_.text("PY_LvNoPrefix", prefixWidth);
    Int32Field& leaveNumbering_ = keys_.number("PY_LvNumbering");
    Int32Field& leaveDigits_ = keys_.number("PY_LvCL");
    // Opens FPY_LvNumbering for its rows, which works on the same PYNum buffer.
    SqlList sequences_{{.table = PYNum,
                        .columns = {{"Seq Set", PYNum.SeqSet}, {"Next No", PYNum.NextNo}},
                        .form = FPY_LvNumbering,
                        .buttons = {"&Insert", "&Change", "&Delete"}}};
};

// A class and not a plain runForm call, since the tips can be set on the buttons once the base
// form exists.
class SequenceForm : public Form {
public:
    SequenceForm()
        : Form{{.table = PYNum,
                .caption = "Numbering",
                .title = FormTitle::Mode,
                .content = {generalTab({entry("Seq Set:", PYNum.SeqSet), entry("Next No:", PYNum.NextNo)})},
                .okCaption = "&OK",
                .cancelCaption = "&Cancel"}} {
        okButton().tip("Accept data and close the window");
        cancelButton().tip("Cancel operation");
    }
};

} // namespace

void PY_SetEmpIDAndLeaveDocNo() {
    runWindow<NumberingDialog>("PY_SetEmpIDAndLeaveDocNo");
}

// Runs from the sequence list of the numbering dialog, and is exported under its own name as well.
void FPY_LvNumbering() {
    runWindow<SequenceForm>("FPY_LvNumbering");
}

} // namespace qarmo
