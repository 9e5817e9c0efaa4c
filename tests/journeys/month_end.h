#pragma once

#include "payroll/payroll.h"
#include "support/window_test.h"
#include "tables/payroll/PY_PmtPeriod.h"

// The steps that end the sample company's current payment period, through the windows.
namespace qarmo {

/// A window in which one more press starts a routine.
class AboutToStart {
public:
    /// Presses without waiting for the routine.
    void start() { clerk.pressAhead(button); }
    /// Waits for the routine, and returns the message with which it ended, if any.
    std::string outcome() {
        clerk.wait();
        return clerk.hasMessage() ? clerk.answer() : "";
    }
    std::string run() {
        start();
        return outcome();
    }

protected:
    explicit AboutToStart(std::function<void()> procedure) : clerk{std::move(procedure)} {}

    Clerk clerk;
    std::string button = "OK";
};

struct CreationAboutToStart : AboutToStart {
    CreationAboutToStart()
        : AboutToStart{[] {
              PMP.fetch(Glo.CurrentPmt);
              FCreatePayroll();
          }} {
        if (selectValue<bool>({"select exists (select from PY_Payroll where PmtID = ?)", Glo.CurrentPmt})) {
            clerk.press("OK");
            button = "Yes"; // overwrite
        }
    }
};

struct PostingAboutToStart : AboutToStart {
    PostingAboutToStart() : AboutToStart{TPYPaymentPeriod} {
        clerk.selectRow(textOf({"select Description from PY_PmtPeriod where PmtID = ?", Glo.CurrentPmt}));
        clerk.press("Post");
        clerk.choose("Batch ID:", "Payroll");
    }
};

inline void asEachApprover(const std::function<void()>& work) {
    for (const char* approver : {"ANI", "BUDI"}) {
        Glo.CurrentLogin = approver;
        work();
    }
    Glo.CurrentLogin = "CLERK";
}

inline void approveThePayroll() {
    asEachApprover([] {
        Clerk approver{TPYApproval};
        approver.openTab("Payroll");
        approver.press("Approve All#2");
    });
}

} // namespace qarmo
