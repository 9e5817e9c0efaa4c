#include "library/library.h"
#include "platform/database/resources.h"
#include "support/all_procedures.h"

#include <regex>

namespace qarmo {
namespace {

using Library = WindowTest;

TEST(Exports, AreExactlyThoseThatHostsExpect) {
    Lines expected{"QARMO:INIT@F10ERRORCLASS8INICLASS", "QARMO:KILL@F", "FPYCALCULATOR@Flsbld"};
    for (const ListedProcedure& procedure : listedProcedures())
        expected.push_back(procedure.exportName);
    EXPECT_THAT(QARMO::exportNames(), testing::UnorderedElementsAreArray(expected));
}

TEST(Exports, GateEachProcedureWithTheRightsThatStoredGrantsAreNumberedBy) {
    for (const ListedProcedure& procedure : listedProcedures()) {
        const Gate* gate = Gate::of(procedure.name);
        std::string named = gate ? gate->rightsList() : "";
        EXPECT_EQ(named.erase(named.find_last_not_of('|') + 1), procedure.rights) << procedure.name;
    }
}

TEST(Exports, TheEntryPointsIgnoreASecondCall) {
    ErrorClass first;
    ErrorClass second;
    IniClass& own = currentIni();
    IniClass hosts;
    QARMO::init(&first, nullptr);
    QARMO::init(&second, &hosts);
    EXPECT_EQ(&currentErrors(), &first);
    EXPECT_EQ(&currentIni(), &own);
    QARMO::kill();
    EXPECT_NE(&currentErrors(), &first);
}

TEST_F(Library, EveryGateRefusesAUserWithoutAccess) {
    signInAs("nobody");
    const auto rows = typicalRows();
    for (const ListedProcedure& procedure : listedProcedures()) {
        SCOPED_TRACE(procedure.name);
        const Gate* gate = Gate::of(procedure.name);
        EXPECT_EQ(gate ? gate->key() : "", procedure.accessKey);
        if (!gate)
            continue;
        Clerk clerk{[&] { procedure.call(rows); }};
        EXPECT_THAT(clerk.answer(), HasSubstr("no access"));
        EXPECT_EQ(clerk.response(), Response::Cancelled);
    }
}

TEST_F(Library, EveryRoutineThatAWindowCallsExists) {
    const std::regex call{R"re((callRoutine|callFunction<[\w:]+>|routineCall)\(\s*"(\w+)")re"};
    std::set<std::string> called;
    for (const auto& file : std::filesystem::recursive_directory_iterator{projectFolder() / "src"}) {
        const std::string text = file.path().extension() == ".cpp" ? readFile(file) : "";
        for (std::sregex_iterator found{text.begin(), text.end(), call}, end; found != end; ++found)
            called.insert((*found)[2]);
    }
    ASSERT_TRUE(called.contains("PY_Posting"));
    for (const std::string& routine : called)
        EXPECT_TRUE(selectValue<bool>({"select exists (select from pg_proc where proname = lower(?))", routine}))
            << routine;
}

} // namespace
} // namespace qarmo
