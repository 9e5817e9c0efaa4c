// Holds the includes of src/ to the layer table of docs/architecture.md.
#include "platform/database/resources.h"
#include "support/all_procedures.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace qarmo {
namespace {

namespace fs = std::filesystem;

/// A row of the table: its folders, each with its slash, and what they may include besides the rows below.
struct Layer {
    std::vector<std::string> folders;
    bool includesOneAnother = false;
    /// When not empty, the only folders that it may include.
    std::vector<std::string> only;
};

/// The path of each file under src/, and its text.
using Sources = std::map<std::string, std::string>;

std::vector<std::string> foldersIn(const std::string& cell) {
    static const std::regex folder{"`([^`]+/)`"};
    std::vector<std::string> folders;
    for (auto found = std::sregex_iterator{cell.begin(), cell.end(), folder}; found != std::sregex_iterator{}; ++found)
        folders.push_back((*found)[1]);
    return folders;
}

/// The rows of the table whose header begins "| Layer | Folder in `src/` |", from the top.
std::vector<Layer> layersOf(const std::string& document) {
    std::istringstream lines{document};
    std::string line;
    while (std::getline(lines, line) && !line.starts_with("| Layer | Folder in `src/` |")) {
    }
    std::getline(lines, line);
    std::vector<Layer> layers;
    while (std::getline(lines, line) && line.starts_with("|")) {
        std::vector<std::string> cells;
        std::istringstream row{line.substr(1)};
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        cells.resize(4);
        layers.push_back({.folders = foldersIn(cells[1]),
                          .includesOneAnother = cells[3].find("one another") != std::string::npos,
                          .only = foldersIn(cells[3])});
    }
    return layers;
}

/// Each folder of the table, and those that it may include.
class Table {
public:
    explicit Table(const std::vector<Layer>& layers) {
        for (std::size_t row = 0; row < layers.size(); ++row)
            for (const std::string& folder : layers[row].folders) {
                std::set<std::string>& allowed = allowed_[folder];
                allowed.insert(folder);
                if (layers[row].includesOneAnother)
                    allowed.insert(layers[row].folders.begin(), layers[row].folders.end());
                if (!layers[row].only.empty())
                    allowed.insert(layers[row].only.begin(), layers[row].only.end());
                else
                    for (std::size_t below = row + 1; below < layers.size(); ++below)
                        allowed.insert(layers[below].folders.begin(), layers[below].folders.end());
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

    [[nodiscard]] bool allows(const std::string& folder, const std::string& included) const {
        return allowed_.at(folder).contains(included);
    }

private:
    std::map<std::string, std::set<std::string>> allowed_;
};

/// A line for each include that the table does not allow, and for each file in a folder that it does not name.
/// An include is found from src/, or else from the including file's folder; one of neither is not ours to judge.
std::string faultsOf(const std::string& document, const Sources& sources) {
    const Table table{layersOf(document)};
    static const std::regex include{R"re(^\s*#\s*include\s*"([^"]+)")re"};
    std::string faults;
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

Sources sourcesOfTheProgram() {
    const fs::path src = projectFolder() / "src";
    Sources sources;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{src})
        if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
            sources[entry.path().lexically_relative(src).generic_string()] = readFile(entry.path());
    return sources;
}

TEST(Layers, EveryIncludeOfTheProgramIsOneThatTheTableOfTheArchitectureAllows) {
    const std::string document = readFile(projectFolder() / "docs/architecture.md");
    ASSERT_GT(layersOf(document).size(), 10U) << "docs/architecture.md has lost its layer table";
    EXPECT_EQ(faultsOf(document, sourcesOfTheProgram()), "");
}

TEST(Layers, AFolderIncludesTheRowsBelowItsOwnOrWhatItsLastColumnSays) {
    const std::string table = R"(
| Layer | Folder in `src/` | What it is | May include |
|---|---|---|---|
| top | `top/` | | |
| | `left/` `right/` | | also one another |
| | `narrow/` | `Decimal` | only `bottom/` |
| | `middle/` | | |
| | `bottom/` | | |
)";
    const auto faultOf = [&](const std::string& from, const std::string& to) {
        return faultsOf(table, {{from, "#include <vector>\n\n  #  include \"" + to + "\" // why\n"}, {to, ""}});
    };
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{{"top/a.cpp", "left/b.h"},
                                                                                   {"top/a.cpp", "bottom/b.h"},
                                                                                   {"left/a.cpp", "right/b.h"},
                                                                                   {"left/a.cpp", "middle/b.h"},
                                                                                   {"middle/a.cpp", "middle/b.h"},
                                                                                   {"narrow/a.cpp", "bottom/b.h"},
                                                                                   {"narrow/a.cpp", "narrow/b.h"},
                                                                                   {"bottom/a.cpp", "bottom/b.h"}})
        EXPECT_EQ(faultOf(from, to), "") << from << " " << to;
    for (const auto& [from, to, fault] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"left/a.cpp", "top/b.h", "src/left/a.cpp:3: #include \"top/b.h\": left/ may not include top/\n"},
             {"middle/a.cpp", "right/b.h", "middle/ may not include right/"},
             {"narrow/a.cpp", "middle/b.h", "narrow/ may not include middle/"},
             {"bottom/a.cpp", "narrow/b.h", "bottom/ may not include narrow/"},
             {"bottom/a.cpp", "elsewhere/b.h", "bottom/ may not include elsewhere/b.h"},
             {"elsewhere/a.cpp", "bottom/b.h", "src/elsewhere/a.cpp is in no row of the layer table"}})
        EXPECT_THAT(faultOf(from, to), testing::HasSubstr(fault)) << from << " " << to;
    EXPECT_EQ(faultsOf(table, {{"bottom/a.cpp", "#include \"../top/b.h\"\n#include \"c.h\"\n#include \"d.h\""},
                               {"bottom/c.h", ""},
                               {"top/b.h", ""}}),
              "src/bottom/a.cpp:1: #include \"../top/b.h\": bottom/ may not include top/\n");
}

} // namespace
} // namespace qarmo
