/*
 * Reads a report file into the sections of a ReportFile. Lines in square brackets open a section,
 * and the lines below are appended to the string that the heading selected. An include reads a
 * file of the "shared" folder through the same Reader, so its sections join those already
 * collected. The style starts with the shared style.css, to which [style] sections add. Faults are
 * thrown as ReportError.
 */
#include "platform/tenvi/report_file.h"

#include "platform/database/resources.h"
#include "platform/values/text.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace qarmo {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

std::string contentOf(const fs::path& folder, const std::string& name) {
    // A name with a slash is refused in the same words as a missing file, which confines reports
    // and includes to their own folder.
    if (name.find('/') != std::string::npos || !is_regular_file(folder / name))
        throw ReportError{"There is no file " + name + " in the report folder."};
    return readFile(folder / name);
}

/// The words of a line in square brackets; none for any other line.
Words headingOf(const std::string& line) {
    const std::string text = trimmedRight(line);
    // The bracket must be the line's first character. "[]" holds no words and so counts as
    // ordinary text.
    if (!text.starts_with('[') || !text.ends_with(']'))
        return {};
    std::istringstream words{text.substr(1, text.size() - 2)};
    return {std::istream_iterator<std::string>{words}, {}};
}

class Reader {
public:
    explicit Reader(const fs::path& folder) : shared_{folder / "shared"} {
        file.style = contentOf(shared_, "style.css");
    }

    void read(const std::string& content) {
        std::istringstream lines{content};
        // May point into a vector that a later heading enlarges, so it is good only until the next
        // heading, which replaces it.
        std::string* section = nullptr; // what stands before the first heading is a comment
        for (std::string line; std::getline(lines, line);) {
            if (const Words heading = headingOf(line); !heading.empty())
                section = openSection(heading);
            else if (section)
                *section += line + '\n';
        }
    }

    ReportFile file;

private:
    std::string* openSection(const Words& heading) {
        const std::string& kind = heading[0];
        if (kind == "style")
            return &file.style;
        if (kind == "page") {
            // The last [page] heading decides: a plain [page] after [page landscape] turns it back
            // to portrait, while the text of both is joined.
            file.landscape = heading.back() == "landscape";
            return &file.page;
        }
        if (kind == "refuse" && heading.size() == 1)
            return &file.refusal;
        if (kind == "part" && heading.size() == 2)
            return &file.parts[lower(heading[1])];
        if (kind == "with" && heading.size() == 2)
            return &file.withs.emplace_back(ReportFile::Query{heading[1]}).sql;
        if (kind == "query" && heading.size() >= 2)
            return &file.queries.emplace_back(queryOf(heading)).sql;
        if (kind != "include" || heading.size() != 2)
            throw ReportError{"The heading [" + kind + " ...] is not understood."};
        // The name is noted before the file is read, so files that include each other come to an
        // end and a repeated include adds nothing.
        if (included_.insert(heading[1]).second)
            read(contentOf(shared_, heading[1]));
        // Lines between an include and the next heading are dropped.
        return nullptr;
    }

    /// [query NAME] or [query NAME in PARENT by KEY...]
    [[nodiscard]] ReportFile::Query queryOf(const Words& heading) const {
        ReportFile::Query query{lower(heading[1])};
        if (heading.size() == 2)
            return query;
        // The shortest nested form has six words, as in [query lines in slips by empid], with the
        // keys from the sixth on. The parent must already be in the list, so parents stand before
        // their children and no query is its own parent.
        if (heading.size() < 6 || heading[2] != "in" || heading[4] != "by" ||
            std::ranges::count(file.queries, lower(heading[3]), &ReportFile::Query::name) == 0)
            throw ReportError{"The query " + query.name + " must be \"in\" an earlier query \"by\" their key columns."};
        query.parent = lower(heading[3]);
        std::transform(heading.begin() + 5, heading.end(), std::back_inserter(query.keys), lower);
        return query;
    }

    fs::path shared_;
    std::set<std::string> included_;
};

} // namespace

ReportFile ReportFile::load(const fs::path& folder, const std::string& name) {
    Reader reader{folder};
    reader.read(contentOf(folder, name));
    // A [page] heading with no line below it counts as missing too.
    if (reader.file.page.empty())
        throw ReportError{"The file has no [page]."};
    // A member of a local object is not moved on return by itself, so without std::move all
    // sections would be copied.
    return std::move(reader.file);
}

} // namespace qarmo
