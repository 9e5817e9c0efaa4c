#pragma once

#include "platform/tenvi/config.h"
#include "platform/tenvi/session.h"
#include "support/clerk.h"
#include "support/database_test.h"

#include <gmock/gmock.h>

namespace qarmo {

using testing::HasSubstr;
using testing::StartsWith;

/// A new company with its supervisor "boss" signed in, as after the first start: the first entity and site,
/// ranges that cover all, the accounting period that holds today, and no current payment period.
class WindowTest : public DatabaseTest {
protected:
    WindowTest();

    /// Signs in as an operator, who is created if need be and at first holds no right.
    static void signInAs(const std::string& login);
    /// Grants the signed-in user Access to a procedure, and these further rights.
    static void grant(std::string_view procedure, const std::vector<std::string_view>& rights = {});
};

} // namespace qarmo
