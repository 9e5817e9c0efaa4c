#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace qarmo {

/// A report file is missing or faulty. The text is fit to show to the user.
struct ReportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The report's own refusal to print for this user. The text is the report's.
struct ReportRefused : ReportError {
    using ReportError::ReportError;
};

/// The sections of a report file, which docs/reports.md describes.
struct ReportFile {
    struct Query {
        std::string name;
        std::string sql;
        /// The query under whose rows this one's rows stand, matched by the key columns; empty at the top.
        std::string parent;
        std::vector<std::string> keys;
    };

    /// The name is a bare file name within the folder. Throws ReportError.
    static ReportFile load(const std::filesystem::path& folder, const std::string& name);

    /// Named subqueries that every query may select from.
    std::vector<Query> withs;
    std::vector<Query> queries;
    /// Asked before the queries: a row refuses the print with the text of its first column.
    std::string refusal;
    std::string page;
    std::map<std::string, std::string> parts;
    std::string style;
    bool landscape = false;
};

} // namespace qarmo
