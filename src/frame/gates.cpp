/*
 * Turns the rights a user holds into a yes or no for each procedure. The library hands over its
 * gates through declaredBy(), which must happen before all() is first called; they are then
 * gathered once and kept. slot() maps a right's name to its place, and grants(), opens() and
 * admits() build on that, the last also showing the refusal.
 */
#include "frame/gates.h"

#include "platform/values/text.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace qarmo {
namespace {

constexpr int slotCount = 32;
/// No right's name holds it, since it parts the slots of a rights list.
constexpr char procedureEnds = '|';

// Both pointers are initialized at compile time, so they can be set while other files' statics are
// still being constructed.
constinit std::atomic<std::vector<Gate> (*)()> gatherer{nullptr};
constinit std::atomic<std::string (*)(std::string_view)> menuNamer{nullptr};

} // namespace

void Gate::declaredBy(std::vector<Gate> (*gather)()) {
    gatherer = gather;
}

void Gate::namedBy(std::string (*menuItemOf)(std::string_view procedure)) {
    menuNamer = menuItemOf;
}

std::string Gate::windowName() const {
    if (!title.empty())
        return std::string{title};
    const auto named = menuNamer.load();
    const std::string item = named ? named(procedure) : "";
    return item.empty() ? procedure : item;
}

std::span<const Gate> Gate::all() {
    // Never changed once built, so pointers from of() stay valid. If gathering throws, the next
    // call tries again.
    static const std::vector<Gate> gates = [] {
        const auto gather = gatherer.load();
        if (!gather)
            throw std::logic_error{"No library has declared its gates."};
        return gather();
    }();
    return gates;
}

const Gate* Gate::of(std::string_view procedure) {
    const std::span<const Gate> gates = all();
    const auto found = std::ranges::find(gates, procedure, &Gate::procedure);
    return found == gates.end() ? nullptr : &*found;
}

std::string Gate::rightsList() const {
    std::string list = "Access";
    for (const std::string_view right : rights)
        list.append("|").append(right);
    // Insert, Change and Delete leave 32 - 1 - 3 = 28 bars to append, which makes 31 separators
    // for 32 slots. A gate can have at most 31 rights.
    return list.append(slotCount - 1 - rights.size(), '|');
}

int Gate::slot(std::string_view right) const {
    if (right == "Access")
        return 1;
    const auto found = std::ranges::find(rights, trimmedRight(right), trimmedRight);
    // Slot 1 is Access, so Change, at index 1 of maintenanceRights, gets slot 3.
    return found == rights.end() ? 0 : static_cast<int>(found - rights.begin()) + 2;
}

bool Gate::grants(Rights held, std::string_view right) const {
    const int number = slot(right);
    if (number == 0)
        throw std::logic_error{procedure + " has no right " + std::string{right}};
    // Slot 3 is tested by shifting 2 places: held 5, binary 101, grants slots 1 and 3 but not 2.
    return (held >> (number - 1) & 1U) != 0;
}

bool Gate::opens(Rights held) const {
    return grants(held, "Access") && (opensWith.empty() || grants(held, opensWith));
}

bool Gate::admits(Rights held) const {
    if (opens(held))
        return true;
    std::vector<std::string_view> missing;
    for (const std::string_view right : {std::string_view{"Access"}, opensWith})
        if (!right.empty() && !grants(held, right))
            missing.push_back(right);
    ds_RefuseAccess(windowName(), key(), missing);
    return false;
}

std::string Gate::payRightFromOutside() const {
    // A right already borrowed from another gate keeps its name; one of this gate gets the
    // procedure in front.
    return pay.empty() || borrowedRight(pay) ? pay : rightOf(procedure, pay);
}

std::string rightOf(std::string_view procedure, std::string_view right) {
    return std::string{procedure}.append(1, procedureEnds).append(right);
}

std::optional<std::pair<std::string_view, std::string_view>> borrowedRight(std::string_view right) {
    const auto end = right.find(procedureEnds);
    if (end == std::string_view::npos)
        return std::nullopt;
    // "TPYEmpBank|Insert" gives TPYEmpBank and Insert. Both are views into the argument, which
    // must outlive them.
    return std::pair{right.substr(0, end), right.substr(end + 1)};
}

bool mayOpen(std::string_view procedure) {
    const Gate* gate = Gate::of(procedure);
    return !gate || gate->admits(ds_Allowed(gate->key()));
}

void registerGates() {
    for (const Gate& gate : Gate::all())
        ds_SetAccess(gate.key(), gate.rightsList());
}

} // namespace qarmo
