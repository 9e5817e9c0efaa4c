#pragma once

#include "frame/procedure.h"
#include "platform/framework/sql_list.h"

namespace qarmo {

/// The window of one list: search and sort above it, Select and Exit below.
/// Called with the select request it is a picker: it opens on the row that the caller preset in the buffer,
/// answers completed with the chosen row in the buffers, and on any other answer leaves them as they were.
class ListWindow : public Procedure {
public:
    ListWindow(std::string caption, ListDeclaration declaration);

    struct Extras {
        Controls above;
        Controls below;
        /// Between Select and Exit.
        Controls buttons;
        std::string exitCaption = "Exit";
    };

    /// For a class that adds to the plain layout; or it calls setLayout() with one of its own.
    void setContent(const Extras& extras);

    Response run() override;

protected:
    SqlList list;
};

/// A list that needs no class of its own.
inline void runList(const ProcedureName& name, std::string caption, ListDeclaration declaration) {
    runWindow<ListWindow>(name, std::move(caption), std::move(declaration));
}

} // namespace qarmo
