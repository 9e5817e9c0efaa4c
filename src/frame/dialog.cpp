/*
 * Gives a window its OK and Cancel buttons, and runs dialogs that are described by a declaration
 * instead of a class. OK closes the window only when takeOk() returns true, so a refused entry
 * leaves it open.
 */
#include "frame/dialog.h"

namespace qarmo {
namespace {

class DeclaredDialog : public Dialog {
public:
    explicit DeclaredDialog(const DialogDeclaration& declared)
        : Dialog{declared.caption, declared.okCaption, declared.cancelCaption}, declared_{declared} {
        setContent(declared.content);
    }

private:
    // A declaration may leave out opening, but ok has no such default and must be set.
    bool opening() override { return !declared_.opening || declared_.opening(); }
    bool takeOk() override { return declared_.ok(); }

    // Only a reference: the declaration lives in runDialog()'s parameter for the length of that
    // call.
    const DialogDeclaration& declared_;
};

} // namespace

Dialog::Dialog(std::string caption, std::string okCaption, std::string cancelCaption)
    : Procedure{std::move(caption)}, ok_{button(std::move(okCaption))}, cancel_{button(std::move(cancelCaption))} {
    setDefaultButton(ok_.onAccept([this] {
        if (takeOk())
            finish(Response::Completed);
    }));
    setCancelButton(cancel_.onAccept([this] { takeCancel(); }));
}

void Dialog::setContent(const Controls& content, const Controls& moreButtons) {
    setLayout(column(content).add(row(moreButtons).add(spring()).add(ok_).add(cancel_)));
}

void runDialog(const ProcedureName& name, DialogDeclaration declaration) {
    runWindow<DeclaredDialog>(name, declaration);
}

} // namespace qarmo
