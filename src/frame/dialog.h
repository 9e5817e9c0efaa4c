#pragma once

#include "frame/procedure.h"

namespace qarmo {

/// A window with OK and Cancel below its content: a process, a print dialog, a settings window.
class Dialog : public Procedure {
public:
    explicit Dialog(std::string caption, std::string okCaption = "OK", std::string cancelCaption = "Cancel");

    /// Sets the layout. Further buttons stand to the left of OK.
    void setContent(const Controls& content, const Controls& moreButtons = {});
    [[nodiscard]] Control okButton() const { return ok_; }
    [[nodiscard]] Control cancelButton() const { return cancel_; }

protected:
    /// Does the work; true closes the window with completed.
    virtual bool takeOk() = 0;
    virtual void takeCancel() { finish(Response::Cancelled); }

private:
    Control ok_;
    Control cancel_;
};

/// A dialog that needs no class of its own. Its variables are locals of the procedure.
struct DialogDeclaration {
    std::string caption;
    Controls content;
    /// Presets the variables, once the gate is passed. False ends the procedure.
    std::function<bool()> opening;
    /// True closes the window.
    std::function<bool()> ok;
    std::string okCaption = "OK";
    std::string cancelCaption = "Cancel";
};

void runDialog(const ProcedureName& name, DialogDeclaration declaration);

} // namespace qarmo
