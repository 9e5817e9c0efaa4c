/*
 * Turns the rows of a table into the captions and values of a drop list, by a query that the
 * control holds as a callback.
 */
#include "platform/framework/file_drop.h"

namespace qarmo {

Choices tableChoices(const Field& shown, const Field& stored, const Sql& filter) {
    const Table& table = tableOf(stored);
    std::vector<Sql> order;
    for (const Field* field : table.keyFields())
        order.push_back(storedColumn(*field));

    Choices choices;
    // "true" keeps the where clause complete when the filter is empty. A row with an empty caption
    // shows its stored value instead.
    for (const Row& row : selectRows({"select ?, ? from ? where ? order by ?", storedColumn(shown),
                                      storedColumn(stored), table.source(), Sql{"true"} && filter, Sql::joined(order)}))
        choices.push_back({row[0].text().empty() ? row[1].text() : row[0].text(), row[1]});
    return choices;
}

Control fileDrop(std::string prompt, Field& target, const Field& shown, const Field& stored, Sql filter) {
    return drop(std::move(prompt), target).choicesFrom([&shown, &stored, filter = std::move(filter)] {
        return tableChoices(shown, stored, filter);
    });
}

} // namespace qarmo
