#include "platform/database/temporary_folder.h"
#include "platform/framework/ini.h"
#include "support/modes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <latch>
#include <sys/stat.h>
#include <thread>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

TEST(Ini, IsReadableByItsOwnerOnlyAlsoWhenItWasNot) {
    const TemporaryFolder folder;
    const fs::path earlier = folder.path() / "earlier.ini";
    std::ofstream{earlier} << "[Main]\nPosition=1 2 3 4\n";
    fs::permissions(earlier,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

    for (const fs::path& file : {earlier, folder.path() / "new.ini"}) {
        SCOPED_TRACE(file.filename().string());
        IniClass ini{file};
        if (fs::exists(file)) {
            EXPECT_EQ(modeOf(file), "600");
        }
        ini.update("Main", "Columns", "40 80");
        EXPECT_EQ(modeOf(file), "600");
    }
    EXPECT_EQ(IniClass{earlier}.fetch("Main", "Position"), "1 2 3 4");
}

/// Two copies of the program on one file, as two desks of one system user: each started before the other wrote.
TEST(Ini, TwoCopiesOnOneFileKeepWhatTheOtherWrote) {
    const mode_t earlier = umask(0);
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "qarmo.ini";
    std::ofstream{file} << "[Session CLERK]\nPaymentPeriod=5\n";
    IniClass first{file};
    IniClass second{file};

    second.update("Session CLERK", "PaymentPeriod", "7");
    first.update("Main", "Position", "1 2 3 4");
    second.update("Session ANI", "Period", "202601");
    first.update("Session CLERK", "Period", "202512");

    EXPECT_EQ(first.fetch("Session CLERK", "PaymentPeriod"), "7") << "a copy reads what the other wrote since";
    const IniClass later{file};
    for (const auto& [section, key, value] : {std::tuple{"Session CLERK", "PaymentPeriod", "7"},
                                              {"Main", "Position", "1 2 3 4"},
                                              {"Session ANI", "Period", "202601"},
                                              {"Session CLERK", "Period", "202512"}})
        EXPECT_EQ(later.fetch(section, key), value) << section << " " << key;
    EXPECT_EQ(modeOf(file), "600");
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 2) << "the file and its lock, and no draft";
    umask(earlier);
}

/// Two copies that write at the same moment, as two desks closing their windows: each change is merged into the file
/// as the other copy has just left it, so that neither writes back what it read before the other wrote.
TEST(Ini, TwoCopiesWritingAtOnceLoseNothing) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "qarmo.ini";
    constexpr int valuesOfEach = 200;
    std::latch ready{2};
    const auto writeMany = [&](const std::string& section) {
        IniClass copy{file};
        ready.arrive_and_wait();
        for (int value = 0; value < valuesOfEach; ++value)
            copy.update(section, std::to_string(value), std::to_string(value));
    };
    {
        const std::jthread first{writeMany, "First"};
        const std::jthread second{writeMany, "Second"};
    }

    const IniClass later{file};
    int lost = 0;
    for (const char* section : {"First", "Second"})
        for (int value = 0; value < valuesOfEach; ++value)
            lost += later.fetch(section, std::to_string(value)) != std::to_string(value);
    EXPECT_EQ(lost, 0) << "of " << 2 * valuesOfEach;
}

} // namespace
} // namespace qarmo
