#pragma once

#include "approval/engine.h"
#include "platform/framework/sql_list.h"

namespace qarmo {

/// A form's tab "Approval": the document's approvers, how its approval set works, and the button that approves or
/// unapproves the highlighted approver's row. It follows the document whenever the window's lists are reloaded.
class ApprovalTab {
public:
    /// The first line of the characteristic for a sequential set.
    struct Wording {
        std::string byGroup = "Sequential, Group";
        std::string byUser = "Sequential, No Group";
    };

    explicit ApprovalTab(ApprovalOptions options) : ApprovalTab{std::move(options), Wording{}} {}
    ApprovalTab(ApprovalOptions options, Wording wording);

    /// For the form's sheet. It reads "Approved" while the document is.
    [[nodiscard]] Control tab() const { return tab_; }
    /// For a window's further conditions (enabledWhen).
    [[nodiscard]] Control button() const { return button_; }
    /// Some approver has approved, as of the last reload. Forms lock their fields by it.
    [[nodiscard]] bool anyApproved() const { return anyApproved_; }

private:
    [[nodiscard]] ListDeclaration approverList() const;
    void showRow();
    void showCharacteristic();
    void press();

    ApprovalOptions options_;
    Wording wording_;
    SqlList approvers_;
    TextField order_{30};
    TextField minimum_{30};
    TextField setName_{40};
    Control characteristic_;
    Control button_;
    Control tab_;
    Decision offered_ = Decision::Approve;
    bool mayAct_ = false;
    bool anyApproved_ = false;
};

} // namespace qarmo
