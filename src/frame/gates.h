#pragma once

#include "platform/access/kit.h"

#include <optional>
#include <span>

namespace qarmo {

/// What guards a procedure: its access key and the rights that can be granted under it. A procedure's entry in its
/// folder's exports.cpp declares it.
struct Gate {
    std::string procedure;
    /// The rights after Access, in the order of their slots.
    std::vector<std::string_view> rights;
    /// When left out, the procedure's name.
    std::string_view sharedKey;
    /// A right that opening needs besides Access, for a procedure that does what a right of a list allows.
    std::string_view opensWith;
    /// The name of its window, for a procedure that no menu item starts: "Employee History".
    std::string_view title;
    /// The right that shows the amounts of pay (payAmounts()): one of those above, or another gate's as rightOf()
    /// names it. A procedure whose gate names none shows them as the window that opened it does, and one that no
    /// such window opened to a supervisor alone.
    std::string pay;

    /// Null for a procedure that anyone may open.
    static const Gate* of(std::string_view procedure);
    /// Those that the library declares.
    static std::span<const Gate> all();
    /// The library, when it loads, says where its gates are declared; they are gathered when first asked for.
    static void declaredBy(std::vector<Gate> (*gather)());
    /// The host says how its menu items name the procedures that they start; empty for one that none starts.
    static void namedBy(std::string (*menuItemOf)(std::string_view procedure));

    [[nodiscard]] std::string_view key() const { return sharedKey.empty() ? procedure : sharedKey; }
    /// As users know the window: by the menu item that starts it, or by its title.
    [[nodiscard]] std::string windowName() const;
    /// All 32 slots, as the kit takes them: "Access|Insert|Change|Delete||||...".
    [[nodiscard]] std::string rightsList() const;
    /// From 1, which is Access; 0 when the gate has no such right.
    [[nodiscard]] int slot(std::string_view right) const;
    [[nodiscard]] bool grants(Rights held, std::string_view right) const;
    [[nodiscard]] bool opens(Rights held) const;
    /// The same, and if not, shows the kit's refusal, which names the window and what a supervisor may grant.
    bool admits(Rights held) const;
    /// Asks the kit.
    [[nodiscard]] bool userHolds(std::string_view right) const { return grants(ds_Allowed(key()), right); }
    /// Its right of pay as a window of another procedure names it: through rightOf(). Empty when it names none.
    [[nodiscard]] std::string payRightFromOutside() const;
};

/// The rights of a list that inserts, changes and deletes rows.
inline const std::vector<std::string_view> maintenanceRights{"Insert", "Change", "Delete"};

/// Names a right of another procedure's gate, for a control that does what that procedure's window guards:
/// `.needs(rightOf("TPYEmpBank", "Insert"))`. A right of the window's own gate is named alone.
std::string rightOf(std::string_view procedure, std::string_view right);
/// The procedure and the right that rightOf() named, or nothing for a right of the window's own gate.
std::optional<std::pair<std::string_view, std::string_view>> borrowedRight(std::string_view right);

/// Whether the current user may open the procedure; if not, the kit's refusal has been shown.
bool mayOpen(std::string_view procedure);

/// Makes every gate known to the kit, so that its rights can be granted before its window was ever opened.
void registerGates();

} // namespace qarmo
