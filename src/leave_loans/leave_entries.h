#pragma once

#include "platform/window/control.h"
#include "tables/leave_loans/codes.h"

namespace qarmo {

/// The part of a leave document whose layout follows its transaction code: "Transcode:" down to the lost time.
/// The form and the pending window share it, each with its own words.
class LeaveEntries {
public:
    struct CodeTexts {
        LeaveTranscode code;
        const char* name;
        const char* daysPrompt;
    };

    explicit LeaveEntries(std::vector<CodeTexts> texts) : texts_{std::move(texts)} {}

    [[nodiscard]] Control entries(std::string lostTimePrompt);
    /// Words the prompts for the document in its buffer.
    void followCode();
    /// A database error is shown, and the window goes on.
    void showDayTypes();

private:
    std::vector<CodeTexts> texts_;
    TextField codeName_{25};
    TextField fromDayType_{25};
    TextField toDayType_{25};
};

} // namespace qarmo
