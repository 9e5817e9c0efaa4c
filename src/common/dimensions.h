#pragma once

#include "platform/window/control.h"
#include "tables/organisation/CostSplitTable.h"
#include "tables/organisation/EmpGroupTable.h"

namespace qarmo {

inline constexpr int dimensionCount = 5;

/// One of the five ways in which the company groups its employees: department, division and the like.
struct Dimension {
    int number;
    EmpGroupTable& codes;
    CostSplitTable& split;
    /// Its columns of the settings row.
    TextField& captionColumn;
    Int32Field& costCentreSetColumn;
    /// Leaves the chosen row in `codes`. The list of the codes is organisation's employeeGroupList().
    void (*picker)();

    /// What the company calls it, as stored.
    [[nodiscard]] std::string caption() const;
    /// The caption and a colon; empty for a dimension that is not in use.
    [[nodiscard]] std::string prompt() const;
    /// The set of cost centres over which its codes are split, as stored; 0 for none.
    [[nodiscard]] int costCentreSet() const;
};

/// Dimension 1 to 5, on this thread's buffers.
const Dimension& dimension(int number);
const std::vector<Dimension>& dimensions();

} // namespace qarmo
