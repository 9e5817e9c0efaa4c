/*
 * Pairs the codes of leave transactions with the words shown for them, in one shared inline
 * object, so that windows using it word a code alike.
 */
#pragma once

#include "platform/window/control.h"
#include "tables/leave_loans/codes.h"

namespace qarmo {

inline const Choices leaveTranscodes{{"Leave Taken", LeaveTranscode::Taken},
                                     {"Leave Accrued", LeaveTranscode::Accrued},
                                     {"Leave Begin", LeaveTranscode::Begin},
                                     {"Adjustment Leave Accrued", LeaveTranscode::AdjustmentAccrued},
                                     {"Adjustment Leave Taken", LeaveTranscode::AdjustmentTaken}};

} // namespace qarmo
