#pragma once

#include "platform/database/database.h"

namespace qarmo {

/// Keeps the days and the lost time of the leave taken in its buffer true to its span, while the form edits it.
class LeaveSpan {
public:
    /// The figures in the buffer are those of the span in the buffer.
    void takeAsMeasured();
    /// Checks a complete span and has its figures worked out. A refusal empties the end time and the figures.
    /// False after that or a database error, either of which is shown.
    bool measure();
    /// The rule of the lost-time entry: it may be lowered, but not raised.
    static void refuseExcessLostTime();

private:
    /// What the figures were last worked out from.
    Row measured_;
};

} // namespace qarmo
