#pragma once

#include "platform/values/value.h"

#include <cstdint>
#include <mutex>

namespace qarmo {

/// A value that all threads read and any may set.
template <class T>
class Shared {
public:
    [[nodiscard]] T get() const {
        const std::lock_guard lock{mutex_};
        return value_;
    }
    operator T() const { return get(); }
    operator Value() const { return get(); }

    Shared& operator=(T value) {
        const std::lock_guard lock{mutex_};
        value_ = std::move(value);
        return *this;
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

/// Who works, where and in which periods. The host sets it at sign-in; the two period changers set the periods.
struct Session {
    Shared<std::string> CurrentLogin;
    Shared<std::string> CurrentEntityID;
    Shared<std::string> CurrentSiteID;
    Shared<std::string> Entity1;
    Shared<std::string> Entity2;
    Shared<std::string> SiteID1;
    Shared<std::string> SiteID2;
    /// The accounting period; 0 for none.
    Shared<std::int32_t> CurrentPeriod;
    /// The payment period; 0 for none. Only periods numbered up to 32767 can be current.
    Shared<std::int16_t> CurrentPmt;
    Shared<std::int32_t> ClosingRateID;
    /// The module that has the suite's attention.
    Shared<std::string> AppNameDesc;
};

inline Session Glo;

} // namespace qarmo
