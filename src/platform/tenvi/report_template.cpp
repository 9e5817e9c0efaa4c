/*
 * Renders a report page: flat query results become a tree of mustache data, and the template's
 * tags are answered from it. The parameters enter the root first, then RowTree adds the lists of
 * parentless queries and nests child rows below the parent row that shares their key. During
 * rendering, Tags looks names up in that finished tree and applies tests and filters. Both classes
 * keep references to the file, which must outlive them.
 */
#include "platform/tenvi/report_template.h"

#include "platform/values/picture.h"
#include "platform/values/text.h"

#include <algorithm>
#include <deque>
#include <kainjow/mustache.hpp>
#include <numeric>

namespace qarmo {
namespace {

namespace mustache = kainjow::mustache;
using Data = mustache::data;
using Values = std::vector<Value>;

/// The rows of the queries, as a tree.
class RowTree {
public:
    RowTree(const ReportFile& file, const std::vector<Result>& results) : queries_{file.queries}, results_{results} {
        // One index serves queries and results, so results needs an entry for every query, in the
        // same order.
        for (std::size_t query = 0; query < queries_.size(); ++query)
            for (const Row& row : results_[query].rows)
                rows_[{query, keyOf(row, query, queries_[query].keys)}].push_back(&row);
    }

    void addTopQueries(Data& root) { addQueriesBelow(root, "", 0, {}); }

private:
    using Key = std::vector<std::string>;

    // The names are the child's keys, whether the row is the child's or the parent's, so a key
    // column must bear the same name in both results.
    [[nodiscard]] Key keyOf(const Row& row, std::size_t query, const std::vector<std::string>& names) const {
        const auto& columns = results_[query].columns;
        Key key;
        for (const std::string& name : names) {
            const auto column = std::ranges::find(columns, name);
            if (column == columns.end())
                throw ReportError{"The query " + queries_[query].name + " has no column " + name + "."};
            key.push_back(row[column - columns.begin()].text());
        }
        return key;
    }

    void addQueriesBelow(Data& object, const std::string& parent, std::size_t parentQuery, const Row& parentRow) {
        for (std::size_t query = 0; query < queries_.size(); ++query)
            if (queries_[query].parent == parent)
                object[queries_[query].name] = listOf(query, keyOf(parentRow, parentQuery, queries_[query].keys));
    }

    Data listOf(std::size_t query, const Key& key) {
        Data list{Data::type::list};
        int number = 0;
        // A missing key gives an empty list, so the name still exists below a childless row. The
        // recursion may add map entries during this loop; a std::map leaves the existing ones in
        // place.
        for (const Row* row : rows_[{query, key}]) {
            Data object{"rowno", std::to_string(++number)};
            for (std::size_t column = 0; column < row->size(); ++column)
                object[lower(results_[query].columns[column])] = (*row)[column].text();
            // Must precede the push, which copies the object.
            addQueriesBelow(object, queries_[query].name, query, *row);
            list.push_back(object);
        }
        return list;
    }

    const std::vector<ReportFile::Query>& queries_;
    const std::vector<Result>& results_;
    std::map<std::pair<std::size_t, Key>, std::vector<const Row*>> rows_;
};

std::string moneyText(const Value& value) {
    const auto amount = value.as<Decimal>();
    return Picture{amount == amount.rounded(0) ? "@n-25" : "@n-25.2"}.format(amount);
}

/// As Indonesian forms write it: 1.234.567
std::string rupiahText(const Value& value) {
    return replaced(Picture{"@n-25"}.format(value.as<Decimal>()), ",", ".");
}

// An empty text, "f" and a number equal to 0, such as "0.00", count as nothing. Text that is no
// number falls back to 1 and so counts as something.
bool holdsSomething(const Data& data) {
    if (!data.is_string())
        return data.is_non_empty_list();
    const std::string& text = data.string_value();
    return !text.empty() && text != "f" && Decimal::parse(text).value_or(1) != 0;
}

/// Answers the template's tags. A name that nothing defines is an error, not a blank on somebody's slip.
class Tags : public mustache::context<std::string> {
public:
    Tags(const Data& root, const ReportFile& file) : context{&root}, file_{file} {}

    const Data* get(const std::string& tag) const override {
        if (tag.ends_with('?'))
            return keep(holdsSomething(named(tag.substr(0, tag.size() - 1))));
        const std::vector<std::string> steps = mustache::split(tag, '|');
        const std::string source = trimmed(steps.at(0));
        // A bare query name returns the list itself, for a section to repeat; a dot or a filter
        // asks for values instead.
        if (steps.size() == 1 && source.find('.') == std::string::npos && named(source).is_list())
            return &named(source);

        Values values = valuesOf(source);
        // Each filter leaves one value for the next: amounts 100 and 250.5 under "sum | money"
        // become 350.5, then 350.50.
        for (auto filter = steps.begin() + 1; filter != steps.end(); ++filter)
            values = {filtered(values, trimmed(*filter))};
        const std::string text = values.empty() ? "" : values.front().text();
        // An empty text becomes false, so that a section on it is skipped.
        return keep(text.empty() ? Data{false} : Data{mustache::html_escape(text)});
    }

    const Data* get_partial(const std::string& name) const override {
        const auto part = file_.parts.find(lower(name));
        if (part == file_.parts.end())
            throw ReportError{"There is no [part " + name + "]."};
        return keep(part->second);
    }

private:
    const Data* keep(Data answer) const { return &answers_.emplace_back(std::move(answer)); }

    // The qualified call reaches the library's lookup, not the override above. It searches from
    // the innermost row outwards, so a child row also sees its parents' columns.
    [[nodiscard]] const Data& named(const std::string& name) const { return known(context::get(lower(name)), name); }

    static const Data& known(const Data* data, const std::string& name) {
        if (!data)
            throw ReportError{"The page names " + name + ", which no query gives."};
        return *data;
    }

    static Value valueOf(const Data& data) { return data.is_string() ? Value{data.string_value()} : Value{}; }

    /// Of "column" its value; of "query.column" one for each row.
    [[nodiscard]] Values valuesOf(const std::string& source) const {
        const auto dot = source.find('.');
        const Data& data = named(source.substr(0, dot));
        if (!data.is_list())
            return {valueOf(data)};
        // Each row has a rowno, so a bare query name can be counted.
        const std::string column = dot == std::string::npos ? "rowno" : lower(source.substr(dot + 1));
        Values values;
        for (const Data& row : data.list_value())
            values.push_back(valueOf(known(row.get(column), source)));
        return values;
    }

    [[nodiscard]] Value filtered(const Values& values, const std::string& filter) const {
        // Count and sum come before the check for empty values, so that no rows give 0 and not a
        // blank.
        if (filter == "count")
            return values.size();
        if (filter == "sum")
            return std::accumulate(values.begin(), values.end(), Decimal{},
                                   [](Decimal sum, const Value& value) { return sum + value.as<Decimal>(); });
        const Value value = values.empty() ? Value{} : values.front();
        // "0.00" leaves the box empty; text that is no number ticks it.
        if (filter == "tick")
            return value.text().empty() || Decimal::parse(value.text()) == Decimal{} ? "☐" : "☒";
        if (value.text().empty())
            return {};
        if (filter == "money")
            return moneyText(value);
        if (filter == "rupiah")
            return rupiahText(value);
        // A filter without @ names the entry that holds the picture.
        return Picture{filter.starts_with('@') ? filter : valueOf(named(filter)).text()}.format(value);
    }

    const ReportFile& file_;
    // A deque, as the engine holds pointers to earlier answers and growing at the end moves none
    // of them.
    mutable std::deque<Data> answers_;
};

} // namespace

std::string fillTemplate(const ReportFile& file, const std::map<std::string, Value>& parameters,
                         const std::vector<Result>& results) {
    Data root;
    for (const auto& [name, value] : parameters)
        root[name] = value.text();
    // After the parameters, so a query replaces a parameter of the same name.
    RowTree{file, results}.addTopQueries(root);

    mustache::mustache page{file.page};
    // The tags come escaped, so that not even three braces let markup through.
    page.set_custom_escape([](const std::string& text) { return text; });
    Tags tags{root, file};
    std::string filled = page.is_valid() ? page.render(tags) : "";
    // Asked again, as a faulty part comes to light only during rendering.
    if (!page.is_valid())
        throw ReportError{"The page is faulty: " + page.error_message()};
    return filled;
}

} // namespace qarmo
