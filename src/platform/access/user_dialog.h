#pragma once

#include "platform/access/passwords.h"
#include "platform/access/store.h"
#include "platform/framework/window_manager.h"

namespace qarmo {

/// Adds or changes the user in the buffer. A change keeps the password unless a new one is typed.
class UserDialog : public WindowManager {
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
