// Holds the includes of src/ and the calls between the routines of database/routines/ to the two tables of layers in
// docs/architecture.md.
#include "platform/database/resources.h"
#include "support/all_procedures.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

const std::string sourceTable = "| Layer | Folder in `src/` |";
const std::string routineTable = "| Folder in `database/routines/` |";

/// A row of a table: its folders, each with its slash, and the only ones of the rows below that they may use.
struct Layer {
    std::vector<std::string> folders;
    /// When empty, all of those below.
    std::vector<std::string> only;
};

/// The path of each file below a folder, and its text.
using Sources = std::map<std::string, std::string>;

std::vector<std::string> foldersIn(const std::string& cell) {
    static const std::regex folder{"`([^`]+/)`"};
    std::vector<std::string> folders;
    for (auto found = std::sregex_iterator{cell.begin(), cell.end(), folder}; found != std::sregex_iterator{}; ++found)
        folders.push_back((*found)[1]);
    return folders;
}

std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row{line.substr(1)};
    for (std::string cell; std::getline(row, cell, '|');)
        cells.push_back(cell);
    return cells;
}

/// The rows of the table whose header begins so, from the top. Its column "Folder in" names the folders of a row, and
/// its column "May include", if it has one, what they may include.
std::vector<Layer> layersOf(const std::string& document, const std::string& header) {
    std::istringstream lines{document};
    std::string line;
    while (std::getline(lines, line) && !line.starts_with(header)) {
    }
    if (!line.starts_with(header))
        return {};
    const std::vector<std::string> headings = cellsOf(line);
    const auto column = [&](const std::string& heading) {
        return std::ranges::find_if(headings,
                                    [&](const std::string& cell) { return cell.find(heading) != std::string::npos; }) -
               headings.begin();
    };
    const auto folders = column("Folder in");
    const auto only = column("May include");
    std::getline(lines, line);
    std::vector<Layer> layers;
    while (std::getline(lines, line) && line.starts_with("|")) {
        std::vector<std::string> cells = cellsOf(line);
        cells.resize(headings.size());
        layers.push_back({.folders = foldersIn(cells[folders]),
                          .only = only < std::ssize(cells) ? foldersIn(cells[only]) : std::vector<std::string>{}});
    }
    return layers;
}

/// Each folder of a table, and those that it may use: its own, and those of the rows below it. A folder in the same
/// row or in one above is never allowed, so that the table cannot state a cycle; nor can it through a folder that
/// stands in two rows, which is a fault of the table.
class Table {
public:
    explicit Table(const std::vector<Layer>& layers) {
        for (std::size_t row = 0; row < layers.size(); ++row)
            for (const std::string& folder : layers[row].folders) {
                if (allowed_.contains(folder)) {
                    faults_ +=
                        folder + " is listed twice in the table, so it would stand both above and below others\n";
                    continue;
                }
                std::set<std::string>& allowed = allowed_[folder];
                allowed.insert(folder);
                for (std::size_t below = row + 1; below < layers.size(); ++below)
                    for (const std::string& lower : layers[below].folders)
                        if (layers[row].only.empty() ||
                            std::ranges::find(layers[row].only, lower) != layers[row].only.end())
                            allowed.insert(lower);
            }
    }

    /// The longest folder of the table that holds the file; empty for none.
    [[nodiscard]] std::string folderOf(const std::string& path) const {
        std::string found;
        for (const auto& [folder, allowed] : allowed_)
            if (path.starts_with(folder) && folder.size() > found.size())
                found = folder;
        return found;
    }

    [[nodiscard]] bool allows(const std::string& folder, const std::string& used) const {
        return allowed_.at(folder).contains(used);
    }

    /// A line for each folder that the table lists more than once.
    [[nodiscard]] const std::string& faults() const { return faults_; }

private:
    std::map<std::string, std::set<std::string>> allowed_;
    std::string faults_;
};

/// A line for each include that the table does not allow, and for each file in a folder that it does not name.
/// An include is found from src/, or else from the including file's folder; one of neither is not ours to judge.
std::string faultsOf(const std::string& document, const Sources& sources) {
    const Table table{layersOf(document, sourceTable)};
    static const std::regex include{R"re(^\s*#\s*include\s*"([^"]+)")re"};
    std::string faults = table.faults();
    for (const auto& [path, text] : sources) {
        const std::string folder = table.folderOf(path);
        if (folder.empty()) {
            faults += "src/" + path + " is in no row of the layer table\n";
            continue;
        }
        std::istringstream lines{text};
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch found;
            if (!std::regex_search(line, found, include))
                continue;
            std::string target = found[1];
            if (!sources.contains(target))
                target = (fs::path{path}.parent_path() / target).lexically_normal().generic_string();
            if (!sources.contains(target))
                continue;
            const std::string included = table.folderOf(target);
            if (included.empty() || !table.allows(folder, included))
                faults += "src/" + path + ":" + std::to_string(number) + ": #include \"" + found[1].str() +
                          "\": " + folder + " may not include " + (included.empty() ? target : included) + "\n";
        }
    }
    return faults;
}

std::string withoutComments(const std::string& sql) {
    static const std::regex comment{"--[^\n]*"};
    return std::regex_replace(sql, comment, "");
}

/// SQL does not tell capitals from small letters in a name.
std::string lowered(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

/// A line for each use of a routine or view that the table of the routines does not allow, and for each file in a
/// folder that it does not name. A use is any mention of the name outside a comment, so a name in dynamic SQL counts
/// too. An overloaded name counts as defined in each folder that defines it.
std::string callFaultsOf(const std::string& document, const Sources& routines) {
    const Table table{layersOf(document, routineTable)};
    static const std::regex definition{R"re(create\s+(or\s+replace\s+)?(function|procedure|view)\s+(\w+))re",
                                       std::regex::icase};
    static const std::regex word{R"(\w+)"};
    std::map<std::string, std::set<std::string>> definedIn;
    for (const auto& [path, text] : routines) {
        const std::string sql = withoutComments(text);
        for (std::sregex_iterator found{sql.begin(), sql.end(), definition}, end; found != end; ++found)
            definedIn[lowered((*found)[3])].insert(table.folderOf(path));
    }
    std::string faults = table.faults();
    for (const auto& [path, text] : routines) {
        const std::string folder = table.folderOf(path);
        if (folder.empty()) {
            faults += "database/routines/" + path + " is in no row of the table of the routines\n";
            continue;
        }
        std::set<std::string> told;
        std::istringstream lines{withoutComments(text)};
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number)
            for (std::sregex_iterator found{line.begin(), line.end(), word}, end; found != end; ++found) {
                const auto defined = definedIn.find(lowered(found->str()));
                if (defined == definedIn.end() || told.contains(defined->first) ||
                    std::ranges::any_of(defined->second,
                                        [&](const std::string& in) { return !in.empty() && table.allows(folder, in); }))
                    continue;
                told.insert(defined->first);
                std::string where;
                for (const std::string& in : defined->second)
                    where += in.empty() ? "" : (where.empty() ? "" : " or ") + in;
                faults += "database/routines/" + path + ":" + std::to_string(number) + ": " + found->str() + ": " +
                          folder + " may not call " + where + "\n";
            }
    }
    return faults;
}

Sources filesBelow(const fs::path& folder, const std::set<std::string>& extensions) {
    Sources sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder})
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string()))
            sources[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
    return sources;
}

TEST(Layers, EveryIncludeOfTheProgramIsOneThatTheTableOfTheArchitectureAllows) {
    const std::string document = readFile(projectFolder() / "docs/architecture.md");
    ASSERT_GT(layersOf(document, sourceTable).size(), 10U) << "docs/architecture.md has lost its layer table";
    EXPECT_EQ(faultsOf(document, filesBelow(projectFolder() / "src", {".h", ".cpp"})), "");
}

TEST(Layers, EveryRoutineCallsOnlyThoseThatTheTableOfTheArchitectureAllows) {
    const std::string document = readFile(projectFolder() / "docs/architecture.md");
    ASSERT_GT(layersOf(document, routineTable).size(), 5U) << "docs/architecture.md has lost its table of the routines";
    EXPECT_EQ(callFaultsOf(document, filesBelow(projectFolder() / "database/routines", {".sql"})), "");
}

TEST(Layers, AFolderIncludesTheRowsBelowItsOwnOrWhatItsLastColumnSays) {
    const std::string table = R"(
| Layer | Folder in `src/` | What it is | May include |
|---|---|---|---|
| top | `top/` | | |
| | `left/` `right/` | | |
| | `narrow/` | `Decimal` | only `bottom/` `top/` |
| | `middle/` | | |
| | `bottom/` | | |
)";
    const auto faultOf = [&](const std::string& from, const std::string& to) {
        return faultsOf(table, {{from, "#include <vector>\n\n  #  include \"" + to + "\" // why\n"}, {to, ""}});
    };
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"top/a.cpp", "left/b.h"},
                                                                                   {"top/a.cpp", "bottom/b.h"},
                                                                                   {"left/a.cpp", "middle/b.h"},
                                                                                   {"middle/a.cpp", "middle/b.h"},
                                                                                   {"narrow/a.cpp", "bottom/b.h"},
                                                                                   {"narrow/a.cpp", "narrow/b.h"},
                                                                                   {"bottom/a.cpp", "bottom/b.h"}})
        EXPECT_EQ(faultOf(from, to), "") << from << " " << to;
    for (const auto& [from, to, fault] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"left/a.cpp", "top/b.h", "src/left/a.cpp:3: #include \"top/b.h\": left/ may not include top/\n"},
             {"left/a.cpp", "right/b.h", "left/ may not include right/"},
             {"right/a.cpp", "left/b.h", "right/ may not include left/"},
             {"middle/a.cpp", "right/b.h", "middle/ may not include right/"},
             {"narrow/a.cpp", "middle/b.h", "narrow/ may not include middle/"},
             {"narrow/a.cpp", "top/b.h", "narrow/ may not include top/"},
             {"bottom/a.cpp", "narrow/b.h", "bottom/ may not include narrow/"},
             {"bottom/a.cpp", "elsewhere/b.h", "bottom/ may not include elsewhere/b.h"},
             {"elsewhere/a.cpp", "bottom/b.h", "src/elsewhere/a.cpp is in no row of the layer table"}})
        EXPECT_THAT(faultOf(from, to), testing::HasSubstr(fault)) << from << " " << to;
    EXPECT_EQ(faultsOf(table, {{"bottom/a.cpp", "#include \"../top/b.h\"\n#include \"c.h\"\n#include \"d.h\""},
                               {"bottom/c.h", ""},
                               {"top/b.h", ""}}),
              "src/bottom/a.cpp:1: #include \"../top/b.h\": bottom/ may not include top/\n");
}

TEST(Layers, ARoutineCallsThoseOfItsFolderAndOfTheRowsBelow) {
    const std::string table = R"(
| Folder in `database/routines/` | What its routines do |
|---|---|
| `top/` | |
| `left/` `right/` | |
| `bottom/` | |
)";
    const auto faultOf = [&](const std::string& from, const std::string& to, const std::string& call) {
        return callFaultsOf(table, {{to + "10_b.sql", "CREATE OR REPLACE FUNCTION PY_Callee(a integer)\n"
                                                      "RETURNS integer LANGUAGE sql AS $$ SELECT a $$;"},
                                    {from + "20_a.sql", "-- PY_Callee\ncreate procedure Caller() as $$\n" + call}});
    };
    for (const auto& [from, to, call] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"top/", "left/", "select py_callee(1)"},
             {"top/", "bottom/", "PERFORM PY_CALLEE(1);"},
             {"right/", "bottom/", "EXECUTE 'CALL PY_Callee(1)';"},
             {"left/", "left/", "select PY_Callee(1)"},
             {"bottom/", "bottom/", "select PY_Callee(1)"},
             {"bottom/", "top/", "select PY_CalleeToo(1) -- PY_Callee(1)"}})
        EXPECT_EQ(faultOf(from, to, call), "") << from << " " << to << " " << call;
    EXPECT_EQ(faultOf("bottom/", "top/", "select PY_Callee(1);\nselect PY_Callee(2);"),
              "database/routines/bottom/20_a.sql:3: PY_Callee: bottom/ may not call top/\n");
    for (const auto& [from, to, fault] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"left/", "right/", "left/ may not call right/"},
             {"right/", "left/", "right/ may not call left/"},
             {"left/", "top/", "left/ may not call top/"},
             {"elsewhere/", "bottom/",
              "database/routines/elsewhere/20_a.sql is in no row of the table of the routines"}})
        EXPECT_THAT(faultOf(from, to, "select PY_Callee(1);"), testing::HasSubstr(fault)) << from << " " << to;
    // An overload in a folder below serves the callers above it.
    EXPECT_EQ(callFaultsOf(table, {{"top/10_a.sql", "create function py_callee(a text)"},
                                   {"bottom/10_a.sql", "create function py_callee(a integer)"},
                                   {"left/10_a.sql", "select py_callee(1)"}}),
              "");
}

TEST(Layers, AFolderListedInTwoRowsIsAFaultOfTheTable) {
    // Were the rows of middle/ merged, it could include top/ and top/ it.
    const std::string sourceRows = R"(
| Layer | Folder in `src/` | What it is | May include |
|---|---|---|---|
| top | `middle/` | | |
| | `top/` | | |
| | `middle/` | | |
)";
    EXPECT_EQ(faultsOf(sourceRows, {{"middle/a.cpp", "#include \"top/b.h\""}, {"top/b.h", ""}}),
              "middle/ is listed twice in the table, so it would stand both above and below others\n");
    const std::string routineRows = R"(
| Folder in `database/routines/` | What its routines do |
|---|---|
| `bottom/` `top/` | |
| `bottom/` | |
)";
    EXPECT_EQ(callFaultsOf(routineRows, {{"bottom/10_a.sql", "create function py_callee(a integer)"}}),
              "bottom/ is listed twice in the table, so it would stand both above and below others\n");
}

} // namespace
} // namespace qarmo
