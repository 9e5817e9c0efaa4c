#pragma once

#include "platform/access/kit_window.h"
#include "platform/access/passwords.h"
#include "platform/access/store.h"

namespace qarmo {

/// Adds or changes the user in the buffer. A change keeps the password unless a new one is typed.
class UserDialog : public KitWindow {
public:
    /// `store` writes the buffer.
    UserDialog(std::string caption, std::string explanation, SEC_User& user, Handler store);

private:
    void takeOk();

    SEC_User& user_;
    Handler store_;
    NewPassword password_;
};

} // namespace qarmo
