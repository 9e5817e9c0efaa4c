// A careless clerk works every window. QARMO_SEED and QARMO_STEPS give other and longer runs.
#include "support/all_procedures.h"

#include <cstdlib>
#include <random>
#include <regex>

namespace qarmo {
namespace {

using Kind = Input::Kind;

// Test p takes the procedures p, p + 16, p + 32 and so on, so the shares can run separately and
// together cover each listed procedure once.
constexpr int shares = 16;

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? Value{value}.as<int>() : otherwise;
}

// The generator is the only state, and draws depend on what the window shows. A run repeats only
// while the seed, the windows and the order of the calls to typing and next stay the same; some
// texts also follow today's date.
class CarelessClerk {
public:
    explicit CarelessClerk(unsigned seed) : dice_{seed} {}

    // Gives a key press about once in twelve times, or whenever no control is usable, and
    // otherwise work on one control. What is collected are positions in window.controls, because
    // an Input names its control that way.
    Input next(const WindowView& window) {
        std::vector<int> usable;
        for (int i = 0; i < std::ssize(window.controls); ++i)
            if (const ControlView& control = window.controls[i];
                (control.kind >= ControlKind::Entry || control.kind == ControlKind::Sheet) &&
                // Now and then one that must take no input.
                ((control.visible && control.enabled && !control.readOnly) || below(20) == 0))
                usable.push_back(i);
        // The + 1 includes RegisterGate itself. The cast relies on it being the last keystroke:
        // one added behind it would not be drawn.
        if (usable.empty() || below(12) == 0)
            return {.kind = Kind::Key,
                    .key = static_cast<Keystroke>(below(static_cast<int>(Keystroke::RegisterGate) + 1))};
        const int control = oneOf(usable);
        return work(window.controls[control], control);
    }

    /// What to type into the control with the focus, if anything.
    std::optional<std::string> typing(const WindowView& window) {
        if (window.focus < 0)
            return std::nullopt;
        const ControlView& focus = window.controls[window.focus];
        // A list takes text only while one of its cells is being edited.
        const bool takesText = focus.list ? focus.list->editColumn >= 0
                                          : focus.kind == ControlKind::Entry || focus.kind == ControlKind::TextBox;
        // A refused entry is always typed anew, so the clerk does not linger on it; any other is
        // left alone one time in four.
        if (!takesText || (!focus.refused && below(4) == 0))
            return std::nullopt;
        const std::string year = std::to_string(Date::today().year());
        // A date reads day-month-year, so cutting two characters from 05-03-2024 leaves
        // "-03-2024", to which a day can be prefixed.
        const std::string month = Date::today().text().substr(2);
        // One text in four is chosen to be awkward: quotes and wildcards, 600 characters, numbers
        // at the limits of 16-bit and 32-bit integers, and a 29 February in a year without one.
        if (below(4) == 0)
            return oneOf(Lines{"'; drop table PY_Payroll; --", "%_\\", "?", "$1", "<b>{{x}}</b>|&", "Zé😀", "../../etc",
                               std::string(600, 'w'), "-1", "32767", "32768", "2147483647", "999999999999999", "1e9",
                               "0.0001", "29-02-2023", "31-12-9999", "01-01-1801", "24:00"});
        if (focus.number)
            return oneOf(Lines{"0", "1", "2", "3", "12", "100", "250000", year});
        return oneOf(Lines{"", "1", "E00001", "E00002", "E00007", "IDR", "MAIN", "STAFF", "08:00", "17:30", "00:00",
                           "01-01-" + year, "01" + month, "16" + month, "17" + month, Date::today().endOfMonth().text(),
                           "31-12-" + year});
    }

private:
    // A count of zero yields 0 instead of a division by zero. oneOf gets no such help: its items
    // must not be empty, which is why next tests usable first.
    int below(int count) { return static_cast<int>(dice_() % std::max(count, 1)); }
    template <class T>
    T oneOf(const std::vector<T>& items) {
        return items[below(static_cast<int>(items.size()))];
    }

    Input work(const ControlView& view, int control) {
        switch (view.kind) {
        case ControlKind::Button:
            return {.kind = Kind::Press, .control = control};
        case ControlKind::Entry:
        case ControlKind::TextBox:
            return {.kind = Kind::Focus, .control = control};
        case ControlKind::List:
            // Toolbar stands here twice and so gets two draws in six. Index, column and action are
            // drawn for each kind alike; the index runs from 0 to rowCount inclusive, so with
            // three rows it may be 3.
            return {.kind = oneOf(std::vector{Kind::Choose, Kind::DoubleClick, Kind::RightClick, Kind::Header,
                                              Kind::Toolbar, Kind::Toolbar}),
                    .control = control,
                    .index = below(view.list->rowCount + 1),
                    .column = below(static_cast<int>(view.list->columns.size())),
                    .action = static_cast<Action>(below(static_cast<int>(Action::History) + 1))};
        // At least two values are possible, 0 and 1, even for a control with neither choices nor
        // children.
        default:
            return {.kind = Kind::Choose,
                    .control = control,
                    .index =
                        below(static_cast<int>(std::max({view.choices.size(), view.children.size(), std::size_t{2}})))};
        }
    }

    std::mt19937 dice_;
};

/// The words of a fault in the program, where a refusal would speak of the clerk's input.
bool betraysAFault(const std::string& message) {
    // The match is case-sensitive and may lie anywhere in the message, so a new refusal must avoid
    // these words or it will count as a fault.
    static const std::regex words{
        "syntax|operator|ambiguous|could not determine|violates|out of range|overflow|too long for|by zero|lower bound|"
        "(column|relation|function|procedure) .* does not exist|transaction is aborted|deadlock|more than one row|"
        "std::|vector|optional|No control is bound|has no right|no gate|layout|do not match"};
    return std::regex_search(message, words);
}

class RandomInput : public BusyCompanyTest, public testing::WithParamInterface<int> {};

TEST_P(RandomInput, BreaksNoWindowAndLeavesTheBooksTrue) {
    // Kept because a window may change the current periods; they are put back before each call
    // below, so each opening starts from the same month.
    const auto period = std::pair{Glo.CurrentPeriod.get(), Glo.CurrentPmt.get()};
    for (int index = GetParam(); index < std::ssize(listedProcedures()); index += shares) {
        const ListedProcedure& procedure = listedProcedures()[index];
        SCOPED_TRACE(procedure.name);
        // Each procedure has its own dice: seed 2 and index 17 give 2017. A failure can thus be
        // repeated without running the procedures before it.
        CarelessClerk hand{static_cast<unsigned>(fromEnvironment("QARMO_SEED", 1) * 1000 + index)};
        const int steps = procedure.hasWindow ? fromEnvironment("QARMO_STEPS", 60) : 0;
        // Whenever the window closes, the loop opens it again, up to as many times as there are
        // steps. With no window, steps is 0: the procedure is not called and only the books are
        // checked.
        std::optional<Clerk> clerk{std::in_place, [&] {
                                       for (int call = 0; call < steps; ++call) {
                                           Glo.CurrentPeriod = period.first;
                                           Glo.CurrentPmt = period.second;
                                           procedure.call(typicalRows());
                                       }
                                   }};
        for (int step = 0; step < steps && !clerk->finished(); ++step) {
            if (clerk->hasMessage()) {
                const std::string text = clerk->window().controls.at(1).caption;
                EXPECT_FALSE(betraysAFault(text)) << text;
            }
            // The window is asked for again after typing, since the text may have changed what it
            // shows.
            if (const auto text = hand.typing(clerk->window()))
                clerk->typeOnly("", *text);
            clerk->send(hand.next(clerk->window()));
        }
        // Ends the clerk's work before the books are examined, rather than at the end of the
        // scope.
        clerk.reset();
        EXPECT_EQ(faultsInTheBooks(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::Range(0, shares));

} // namespace
} // namespace qarmo
