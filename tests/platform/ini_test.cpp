#include "platform/database/temporary_folder.h"
#include "platform/framework/ini.h"
#include "support/modes.h"

#include <fstream>
#include <gtest/gtest.h>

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

} // namespace
} // namespace qarmo
