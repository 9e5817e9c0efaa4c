/*
 * Lays out a searchable list with its buttons and runs it. For a select request, run() takes
 * snapshots of the list's table and its joined tables before the window works, and puts them back
 * unless a row was chosen.
 */
#include "frame/list_window.h"

namespace qarmo {

ListWindow::ListWindow(std::string caption, ListDeclaration declaration)
    : Procedure{std::move(caption)}, list{std::move(declaration)} {
    setViewOnly(request() == Request::View);
}

void ListWindow::setContent(const Extras& extras) {
    const Control content = column(extras.above).add(list.searchBar()).add(list.panel());
    for (const Control& control : extras.below)
        content.add(control);
    const Control buttons = row({list.selectButton()});
    for (const Control& control : extras.buttons)
        buttons.add(control);
    setLayout(content.add(buttons.add(spring()).add(exitButton(extras.exitCaption).icon(Icon::Exit))));
}

Response ListWindow::run() {
    // Done here and not in the constructor, so that a derived class has had its chance to set a
    // layout of its own.
    if (controls().empty())
        setContent({});
    std::vector<std::pair<Table*, Table::Snapshot>> callers;
    if (request() == Request::Select) {
        callers.emplace_back(&list.declaration().table, list.declaration().table.snapshot());
        for (const Join& join : list.declaration().joins)
            callers.emplace_back(join.table, join.table->snapshot());
    }
    const Response response = Procedure::run();
    if (response != Response::Completed)
        for (const auto& [table, snapshot] : callers)
            table->restore(snapshot);
    return response;
}

} // namespace qarmo
