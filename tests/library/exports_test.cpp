/*
 * Holds the library's exports, gates and routine calls against the list in procedures.tsv and
 * against the database. One group of tests compares names and rights without opening a window,
 * with made-up exports to prove that differences are reported; the other signs in a user without
 * rights and calls the gated procedures, then searches the sources for the routines they call. An
 * export that is added, renamed or dropped has to be matched in the list, or these tests fail.
 */
#include "library/library.h"
#include "platform/database/resources.h"
#include "support/all_procedures.h"

#include <regex>

namespace qarmo {
namespace {

using Library = WindowTest;

/// What a procedure's name says of its kind; the line that a test prints for a new procedure asks to check it.
std::string kindByName(const std::string& name) {
    if (name.starts_with("Select") || name.starts_with("PYSelect") || name.starts_with("PY_Select"))
        return "picker";
    // Has to come before the test for TPY, which would take a TPYProcess name for a list.
    if (name.starts_with("TPYProcess") || name.starts_with("PPY"))
        return "process";
    if (name.starts_with("TPY"))
        return "list";
    return name.starts_with("FPY") ? "form" : "other";
}

/// The named slots of its rights list, as the list gives them; empty without a gate.
std::string namedRights(const Gate* gate) {
    std::string named = gate ? gate->rightsList() : "";
    // Cuts the unnamed slots off the end, so "Access|Change||" becomes "Access|Change"; empty
    // slots between named ones stay, as they hold the position of those after them. If nothing is
    // named, npos + 1 is 0 and the whole text goes.
    return named.erase(named.find_last_not_of('|') + 1);
}

/// Its line as its entry in the export table gives it.
ListedProcedure listingOf(const Export& procedure) {
    // Points into the export itself, so it is valid only as long as that is; null means that there
    // is no gate.
    const Gate* gate = procedure.gate ? &*procedure.gate : nullptr;
    return {.name = procedure.procedure,
            .exportName = procedure.name,
            .alias = procedure.alias,
            .kind = kindByName(procedure.procedure),
            .accessKey = gate ? std::string{gate->key()} : "",
            .rights = namedRights(gate)};
}

/// A note for each procedure that the list lacks, each that it has but the library does not export, and each
/// that it names by other export names than the library does.
std::string differencesOf(const Exports& exports, const std::vector<ListedProcedure>& listed) {
    std::string differences;
    for (const Export& procedure : exports) {
        // Matched by the procedure's name alone, so a changed export name or alias is reported as
        // a difference and not as one line missing and another too many.
        const auto line = std::ranges::find(listed, procedure.procedure, &ListedProcedure::name);
        if (line == listed.end())
            differences += "tests/library/procedures.tsv has no line for " + procedure.procedure +
                           "; this one, its kind and window checked:\n" + listingOf(procedure).line() + "\n";
        else if (line->exportName != procedure.name || line->alias != procedure.alias)
            differences += "tests/library/procedures.tsv names " + procedure.procedure + " " + line->exportName +
                           " and " + (line->alias.empty() ? "-" : line->alias) + ", the library " + procedure.name +
                           " and " + (procedure.alias.empty() ? "-" : procedure.alias) + "\n";
    }
    for (const ListedProcedure& line : listed)
        if (std::ranges::find(exports, line.name, &Export::procedure) == exports.end())
            differences += "tests/library/procedures.tsv lists " + line.name + ", which the library does not export\n";
    return differences;
}

TEST(Exports, AreExactlyThoseThatHostsExpect) {
    // Printed as it stands, so that a missing line can be pasted with its tabs.
    const std::string differences = differencesOf(QARMO::exports(), listedProcedures());
    // Stops here on a difference, whose notes say more than the comparison of bare names below
    // would.
    ASSERT_TRUE(differences.empty()) << differences;
    // The two entry points are no procedures and have no line in the list, so they are added by
    // hand.
    Lines expected{"QARMO:INIT@F10ERRORCLASS8INICLASS", "QARMO:KILL@F"};
    for (const ListedProcedure& procedure : listedProcedures()) {
        expected.push_back(procedure.exportName);
        if (!procedure.alias.empty())
            expected.push_back(procedure.alias);
    }
    EXPECT_THAT(QARMO::exportNames(), testing::UnorderedElementsAreArray(expected));
}

// The names cover the four kinds that a prefix can give, and the one parameter shows up in the
// export name as @Fs instead of @F.
void TPYMadeUp(std::int16_t) {}
void PPYOpen() {}
void FPYRenamed() {}
void SelectPYListed() {}

TEST(Exports, ThatTheListLacksOrNamesOtherwiseAreShownAsItsLinesAre) {
    const Exports made{QARMO_EXPORT(TPYMadeUp).alsoAs("TPYMADEUP@Fx").gated({.rights = {"Change"}, .sharedKey = "Up"}),
                       QARMO_EXPORT(PPYOpen), QARMO_EXPORT(FPYRenamed), QARMO_EXPORT(SelectPYListed)};
    // One line has an alias that the library lacks, one agrees and must yield no note, and one has
    // no export. TPYMadeUp and PPYOpen are left out, to be reported as missing.
    const std::vector<ListedProcedure> listed{{.name = "FPYRenamed", .exportName = "FPYRENAMED@F", .alias = "OLD@F"},
                                              {.name = "SelectPYListed", .exportName = "SELECTPYLISTED@F"},
                                              {.name = "FPYGone", .exportName = "FPYGONE@F"}};
    EXPECT_EQ(differencesOf(made, listed),
              "tests/library/procedures.tsv has no line for TPYMadeUp; this one, its kind and window checked:\n"
              "TPYMadeUp\tTPYMADEUP@Fs\tTPYMADEUP@Fx\tlist\tyes\tUp\tAccess|Change\n"
              "tests/library/procedures.tsv has no line for PPYOpen; this one, its kind and window checked:\n"
              "PPYOpen\tPPYOPEN@F\t-\tprocess\tyes\t-\t-\n"
              "tests/library/procedures.tsv names FPYRenamed FPYRENAMED@F and OLD@F, the library FPYRENAMED@F and -\n"
              "tests/library/procedures.tsv lists FPYGone, which the library does not export\n");
}

TEST(Exports, GateEachProcedureWithTheRightsThatStoredGrantsAreNumberedBy) {
    for (const ListedProcedure& procedure : listedProcedures()) {
        // Compared as one text, so the order of the rights counts as well as their names: a right
        // put in between would shift the numbers of those after it.
        EXPECT_EQ(namedRights(Gate::of(procedure.name)), procedure.rights) << procedure.name;
    }
}

TEST(Exports, TheEntryPointsIgnoreASecondCall) {
    ErrorClass first;
    ErrorClass second;
    // Taken before the first call, which passes no ini: the library must go on with its own, even
    // when the second call offers one.
    IniClass& own = currentIni();
    IniClass hosts;
    QARMO::init(&first, nullptr);
    QARMO::init(&second, &hosts);
    EXPECT_EQ(&currentErrors(), &first);
    EXPECT_EQ(&currentIni(), &own);
    // Needed before the test ends, as the library still refers to the local object first until
    // then.
    QARMO::kill();
    EXPECT_NE(&currentErrors(), &first);
}

TEST_F(Library, EveryGateRefusesAUserWithoutAccess) {
    signInAs("nobody");
    const auto rows = typicalRows();
    for (const ListedProcedure& procedure : listedProcedures()) {
        SCOPED_TRACE(procedure.name);
        const Gate* gate = Gate::of(procedure.name);
        // Checked before the ungated ones are skipped, so that a procedure that has lost its gate
        // fails here if the list gives it a key.
        EXPECT_EQ(gate ? gate->key() : "", procedure.accessKey);
        if (!gate)
            continue;
        Clerk clerk{[&] { procedure.call(rows); }};
        EXPECT_THAT(clerk.answer(), HasSubstr("no access"));
        EXPECT_EQ(clerk.response(), Response::Cancelled);
    }
}

TEST_F(Library, EveryRoutineThatAWindowCallsExists) {
    // Finds only names written as a literal right after the bracket. The delimiter re is needed
    // because the pattern itself contains a bracket followed by a quote, which would end a plain
    // raw string.
    const std::regex call{R"re((callRoutine|callFunction<[\w:]+>|routineCall)\(\s*"(\w+)")re"};
    std::set<std::string> called;
    for (const auto& file : std::filesystem::recursive_directory_iterator{projectFolder() / "src"}) {
        const std::string text = file.path().extension() == ".cpp" ? readFile(file) : "";
        for (std::sregex_iterator found{text.begin(), text.end(), call}, end; found != end; ++found)
            called.insert((*found)[2]);
    }
    // Guards against a search that finds nothing, with which the loop below would pass without
    // checking a routine.
    ASSERT_TRUE(called.contains("PY_Posting"));
    // The catalogue holds unquoted names in lower case, hence lower() on the name as the source
    // spells it.
    for (const std::string& routine : called)
        EXPECT_TRUE(selectValue<bool>({"select exists (select from pg_proc where proname = lower(?))", routine}))
            << routine;
}

} // namespace
} // namespace qarmo
