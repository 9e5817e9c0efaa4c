#pragma once

#include "platform/window/control.h"

namespace qarmo {

/// A shorter one is refused wherever a password is set.
inline constexpr int shortestPassword = 8;

/// Argon2id, with its salt and costs inside the text. Throws std::invalid_argument for a password that is too short.
std::string hashPassword(const std::string& password);
bool matchesPassword(const std::string& hash, const std::string& password);
/// For users as whom nobody is meant to sign in.
std::string randomPassword();
/// The hash of a password that nobody knows, made as hashPassword() makes one, so that checking a password against it
/// costs as much as against a user's. Made once, at the first call.
const std::string& unknownUsersHash();

/// A new password, typed twice.
class NewPassword {
public:
    [[nodiscard]] Control firstEntry() const { return first_; }
    [[nodiscard]] Control secondEntry() const { return second_; }
    [[nodiscard]] bool wasTyped() const { return !password_.empty() || !repeated_.empty(); }
    /// Tells the user when it is missing, too short, or the two differ.
    bool check();
    [[nodiscard]] std::string text() const { return password_.get(); }

private:
    TextField password_;
    TextField repeated_;
    Control first_ = entry("&Password:", password_).secret().width(24);
    Control second_ = entry("&Repeat Password:", repeated_).secret().width(24);
};

} // namespace qarmo
