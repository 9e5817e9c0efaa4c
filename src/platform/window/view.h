#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

// What a procedure shows, as plain values. The Qt side draws them and tests read them.
namespace qarmo {

enum class ControlKind {
    // Layout
    Column, ///< children from top to bottom, their prompts lined up on the left
    Row,    ///< children from left to right, each behind its prompt
    Group,  ///< a column in a box titled by the caption
    Sheet,  ///< its children are tabs, of which `chosen` is in front
    Tab,    ///< a column
    Spring, ///< takes up the spare room of its row or column
    // Shown
    Label,   ///< the caption
    Display, ///< a value, as text
    Image,   ///< the picture file that the text names; empty when it cannot be read
    // Worked
    Entry,
    TextBox, ///< an entry of several lines
    Button,
    Check,  ///< ticked when `chosen` is 1
    Option, ///< radio buttons, one for each choice
    Drop,
    List,
    Preview, ///< the pages of `document`, which the toolkit turns, zooms, prints and saves
};

enum class Icon { None, Stop, Question, Exclamation, Information, Clear, Sort, Exit, Edit, Print };

/// What the frame's toolbar and a list's context menu can ask of a window.
enum class Action { First, PageUp, Up, Down, PageDown, Last, Select, Insert, Change, Delete, View, History };

struct ColumnView {
    std::string heading;
    std::string group; ///< neighbours with the same group stand under one heading
    int width = 10;    ///< of its picture, in characters
    bool number = false;
    bool tick = false; ///< the cell is "1" for a tick and otherwise empty
    bool frozen = false;
    bool hidden = false;

    bool operator==(const ColumnView&) const = default;
};

/// A list shows a page of its rows; it is asked to scroll when others come into sight.
struct ListView {
    std::vector<ColumnView> columns;
    int rowCount = 0;
    int pageStart = 0;
    std::vector<std::vector<std::string>> page;
    int current = -1;
    int sortColumn = -1;
    bool descending = false;
    std::set<Action> menu;
    /// The cell of the current row that is being edited, or -1. The control's text is then the editor's.
    int editColumn = -1;
    bool editorHasLookup = false;
};

/// A report on A4 paper, with its values filled in.
struct Document {
    std::string title;
    /// In HTML. Each starts a new page, and runs on over as many as it needs.
    std::vector<std::string> sheets;
    std::string style;  ///< CSS
    std::string footer; ///< plain text at the foot of every page
    bool landscape = false;
};

struct ControlView {
    ControlKind kind = ControlKind::Column;
    /// Of a layout control, its content. Of any other, what stands to its right: a lookup button, a unit.
    std::vector<int> children;
    std::string prompt;  ///< & marks a mnemonic here and in the caption; && is an ampersand
    std::string caption; ///< of a label, button, check box, group or tab
    std::string text;    ///< the value as shown
    std::string tip;
    std::string status; ///< for the host's status bar, while the control has the focus
    std::string field;  ///< the bound field, as in "GRD:GradeID"
    Icon icon = Icon::None;
    std::vector<std::string> choices;
    int chosen = -1;
    int width = 0;     ///< wanted, in characters; 0 leaves it to the toolkit
    int maxLength = 0; ///< of typed text; 0 is no limit
    bool number = false;
    bool bold = false;
    bool secret = false;
    bool isDefault = false; ///< the button that Enter presses
    /// The text was typed and refused, and is still to be corrected.
    bool refused = false;
    // These three already reflect the enclosing controls and the user's rights.
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    /// Visible, or hidden only by a condition that may come to hold; the window keeps room for it.
    bool mayBeShown = true;
    /// The prompt keeps its place, but the value is not shown.
    bool concealed = false;
    std::shared_ptr<const ListView> list;
    std::shared_ptr<const Document> document;
};

/// Of a window inside the host's frame, in pixels. A width of 0 leaves it to the toolkit.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The order and widths that the user has given the columns of its lists, in the toolkit's own words.
    std::string columns;

    bool operator==(const Placement&) const = default;
};

/// Without a family, it is the toolkit's choice.
struct Font {
    std::string family;
    int points = 0;
    int weight = 0; ///< 400 is regular
};

enum class WindowStyle {
    Normal,
    Message,    ///< a small box with `icon`, centred; its place is not kept
    FileDialog, ///< the toolkit's own; controls[1] is an entry with the path, its choices the masks "Name (*.ext)"
};

struct WindowView {
    int id = 0;
    std::string name; ///< of its procedure; empty for a message
    std::string title;
    WindowStyle style = WindowStyle::Normal;
    Icon icon = Icon::None;
    Font font;
    Placement placement; ///< where it opens
    /// The first is the whole content; a control's number is its index. Their number and kinds never change.
    std::vector<ControlView> controls;
    int focus = -1;
    std::set<Action> toolbar;
};

} // namespace qarmo
