/*
 * Hashes and checks passwords with libsodium, and checks a new password typed twice. Each function
 * that needs the library calls sodium_init() itself, which may be repeated, so callers need no
 * set-up. The minimum length is enforced both in the entry check and in hashPassword(), so other
 * callers cannot get round it.
 */
#include "platform/access/passwords.h"

#include "platform/values/text.h"
#include "platform/window/messages.h"

#include <array>
#include <fmt/format.h>
#include <sodium.h>

namespace qarmo {
namespace {

std::string tooShort() {
    return fmt::format("A password has at least {} characters.", shortestPassword);
}

// Counts characters, not bytes, so an accented letter does not count twice.
bool isLongEnough(std::string_view password) {
    return characterCount(password) >= shortestPassword;
}

} // namespace

std::string hashPassword(const std::string& password) {
    if (!isLongEnough(password))
        throw std::invalid_argument{tooShort()};
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error{"There is not enough memory to protect the password."};
    // The string ends at the hash's null character, without the unused rest of the array.
    return hash.data();
}

// False also stands for a malformed hash or a library that did not start, so the caller cannot
// tell these from a wrong password.
bool matchesPassword(const std::string& hash, const std::string& password) {
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomPassword() {
    std::array<unsigned char, 24> bytes{};
    if (sodium_init() < 0)
        throw std::runtime_error{"There is no source of random numbers."};
    randombytes_buf(bytes.data(), bytes.size());
    // Two digits for each of 24 bytes and a closing null: 49 characters, of which 48 are the
    // password.
    std::array<char, 2 * bytes.size() + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

const std::string& unknownUsersHash() {
    static const std::string hash = hashPassword(randomPassword());
    return hash;
}

bool NewPassword::check() {
    if (!password_.empty() && password_ == repeated_ && isLongEnough(password_.get()))
        return true;
    // The order matters: with only one entry filled the two differ, and the length is blamed only
    // when they are equal.
    message(!wasTyped()              ? "Enter a password."
            : password_ != repeated_ ? "The two passwords differ. Type them again."
                                     : tooShort(),
            "Warning", Icon::Stop);
    password_.clear();
    repeated_.clear();
    first_.focus();
    return false;
}

} // namespace qarmo
