/*
 * Builds the widgets of a window from its view, once, and then updates them from each later view.
 * The constructor starts at control 0 and build() goes down through the children, keeping each
 * control, its cell and its prompt in parts_ under the control's number. show() walks parts_ by
 * the same numbers, so a later view must have the same controls in the same order. Columns become
 * grids with prompts on the left, rows become horizontal layouts, and the closing buttons go to
 * the separate footer.
 */
#include "platform/qt/content.h"

#include "platform/qt/icons.h"
#include "platform/qt/look.h"
#include "platform/qt/outline.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace qarmo::qt {
namespace {

using enum ControlKind;

constexpr int margin = 10;
constexpr int gap = 6;
constexpr int lineGap = 4;

class Box : public ControlOf<QGroupBox> {
public:
    using ControlOf::ControlOf;
    void show(const ControlView& view) override { own().setTitle(toQt(view.caption)); }
};

/// A click or a key asks the procedure for another tab; the wheel would turn to one unasked.
class SteadyTabWidget : public QTabWidget {
public:
    SteadyTabWidget() {
        // Qt wants its own bar replaced before the first tab is added, so this belongs in the
        // constructor.
        setTabBar(new Bar);
        setUsesScrollButtons(false);
    }

private:
    class Bar : public QTabBar {
        void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    };
};

class Tabs : public ControlOf<SteadyTabWidget> {
public:
    explicit Tabs(Place place) : ControlOf{place} {
        own().tabBar()->setFocusPolicy(Qt::NoFocus);
        QObject::connect(&own(), &QTabWidget::tabBarClicked, [this](int index) {
            // A click beside the tabs comes with index -1.
            if (index >= 0 && own().isTabEnabled(index))
                send(Input::Kind::Choose, index);
        });
    }
};

// Tab and child share an index, because build() adds the pages in the order of the sheet's
// children. The chosen tab is set last, after the visibility changes, which can move the current
// tab.
void showTabs(const WindowView& view, const ControlView& sheet, QTabWidget& tabs) {
    for (int index = 0; index < tabs.count(); ++index) {
        const ControlView& tab = view.controls[sheet.children[index]];
        tabs.setTabText(index, toQt(tab.caption));
        tabs.setTabEnabled(index, tab.enabled);
        if (tabs.isTabVisible(index) != tab.visible)
            tabs.setTabVisible(index, tab.visible);
    }
    tabs.setCurrentIndex(sheet.chosen);
}

void setMargins(QLayout& layout, int width) {
    layout.setContentsMargins(width, width, width, width);
}

} // namespace

Content::Content(ControlOwner& owner, const WindowView& view, QWidget& footer)
    : owner_{owner}, parts_(view.controls.size()) {
    auto* layout = new QHBoxLayout{this};
    setMargins(*layout, view.style == WindowStyle::Message ? 16 : margin);
    layout->setSpacing(14);
    if (view.icon != Icon::None) {
        QLabel* icon = plainLabel();
        icon->setPixmap(iconOf(view.icon).pixmap(32));
        layout->addWidget(icon, 0, Qt::AlignTop);
    }
    if (!view.controls.empty())
        layout->addWidget(build(view, 0), 1);

    auto* foot = new QHBoxLayout{&footer};
    setMargins(*foot, 0);
    // The closing buttons take over the bottom margin, so the content gives up its own.
    // fillColumn() leaves them out of its lines, so they are not built twice.
    if (const int buttons = closingButtons(view); buttons >= 0) {
        layout->setContentsMargins(margin, margin, margin, 0);
        foot->setContentsMargins(margin, gap + 2, margin, margin);
        foot->addWidget(build(view, buttons));
    }
}

Content::~Content() {
    // The widgets call back into their controls, so they go first.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
    // Only the direct children are deleted here, as each takes its own children with it. The
    // blocked signals keep a dying widget from reaching its control.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// Returns what goes into the parent's layout: for a container its own widget, for another control
// a cell that also holds its companions.
QWidget* Content::build(const WindowView& view, int number) {
    // The reference survives the recursion below, because parts_ got its full size in the
    // constructor and does not grow.
    Part& part = parts_[number];
    part.control = makeControl(view, number);
    QWidget* widget = part.control->widget();
    // The procedure moves the focus, so no click does.
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setObjectName(toQt(view.controls[number].field));

    const ControlView& control = view.controls[number];
    if (control.kind == Row)
        fillRow(view, number, *widget);
    else if (control.kind == Sheet)
        for (const int tab : control.children)
            static_cast<QTabWidget*>(widget)->addTab(build(view, tab), {});
    else if (isContainer(control.kind))
        fillColumn(view, number, *widget);
    return part.cell = isContainer(control.kind) ? widget : withCompanions(view, number);
}

std::unique_ptr<Control> Content::makeControl(const WindowView& view, int number) {
    const Control::Place place{owner_, number};
    const ControlView& control = view.controls[number];
    switch (control.kind) {
    case Group:
        return std::make_unique<Box>(place);
    case Sheet:
        return std::make_unique<Tabs>(place);
    case Label:
    case Display:
    case Image:
        return makeShownControl(place, control, view.style);
    case Entry:
    case TextBox:
        return makeTextControl(place, control);
    case Button:
    case Check:
    case Option:
    case Drop:
        return makeChoiceControl(place, control);
    case List:
        return makeListControl(place, rowsWanted(view));
    case Preview:
        return makePreviewControl(place, control);
    default:
        // Containers without a look of their own, such as rows, columns and tab pages, need just a
        // plain widget to carry a layout.
        return std::make_unique<ControlOf<QWidget>>(place);
    }
}

QWidget* Content::withCompanions(const WindowView& view, int number) {
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout{cell};
    setMargins(*row, 0);
    row->setSpacing(lineGap);
    const ControlView& control = view.controls[number];
    // A control that fills gets stretch 1 as true becomes 1. For any other, a stretch at the end
    // takes the spare width and keeps the control at the left.
    const bool fills = takesSpareWidth(view, number) || (control.kind == Option && !control.caption.empty());
    row->addWidget(parts_[number].control->widget(), fills);
    for (const int companion : control.children)
        addToRow(view, companion, *row);
    if (!fills)
        row->addStretch(1);
    return cell;
}

// Gives a prompt once only. addLine() may take the prompt of a control deeper in the line, and
// when addToRow() reaches that control it gets null and adds no second label.
QLabel* Content::buildPrompt(const WindowView& view, int number) {
    if (view.controls[number].prompt.empty() || parts_[number].prompt)
        return nullptr;
    return parts_[number].prompt = plainLabel();
}

void Content::fillColumn(const WindowView& view, int number, QWidget& column) {
    const ControlKind kind = view.controls[number].kind;
    auto* grid = new QGridLayout{&column};
    setMargins(*grid, kind == Column ? 0 : gap + 2);
    grid->setHorizontalSpacing(gap + 2);
    grid->setVerticalSpacing(view.style == WindowStyle::Message ? 16 : number == 0 ? gap : lineGap);
    grid->setColumnStretch(1, 1);

    std::vector<int> lines = linesOf(view, number);
    // With no closing buttons the number is negative and matches no line.
    std::erase(lines, closingButtons(view));
    const bool hasPrompts = std::ranges::any_of(lines, [&](int line) { return promptedIn(view, line) >= 0; });
    for (const int line : lines)
        addLine(view, line, *grid, hasPrompts);
    // If no line wants spare height, an empty row below takes it, so that the lines stay together
    // at the top.
    if (std::ranges::none_of(lines, [&](int line) { return heightShare(view, line) > 0; }))
        grid->setRowStretch(grid->rowCount(), 1);
}

void Content::addLine(const WindowView& view, int number, QGridLayout& grid, bool hasPrompts) {
    const int row = grid.rowCount();
    const ControlView& control = view.controls[number];
    const int prompted = promptedIn(view, number);
    if (prompted >= 0) {
        // The prompt must be claimed before build() below, or the row inside would place it beside
        // the control and leave the grid's left column empty.
        QLabel* prompt = buildPrompt(view, prompted);
        const bool isTall = heightShare(view, number) > 0 || control.kind == Image;
        grid.addWidget(prompt, row, 0, isTall ? Qt::AlignTop : Qt::AlignVCenter);
    }
    // A check box or an unboxed option without a prompt lines up with the entries, if other lines
    // have prompts. Anything else without one spans both columns.
    const bool isChoice = control.kind == Check || (control.kind == Option && control.caption.empty());
    if (prompted >= 0 || (hasPrompts && isChoice))
        grid.addWidget(build(view, number), row, 1);
    else
        grid.addWidget(build(view, number), row, 0, 1, 2);
    grid.setRowStretch(row, heightShare(view, number));
}

void Content::fillRow(const WindowView& view, int number, QWidget& row) {
    auto* layout = new QHBoxLayout{&row};
    setMargins(*layout, 0);
    layout->setSpacing(gap);
    for (const int child : view.controls[number].children)
        addToRow(view, child, *layout);
    if (!takesSpareWidth(view, number))
        layout->addStretch(1);
}

void Content::addToRow(const WindowView& view, int number, QBoxLayout& row) {
    const ControlKind kind = view.controls[number].kind;
    // Only a prompt that is not first in the row gets a gap before it. A column without a prompt
    // is set off from its neighbour by a wider space.
    if (QLabel* prompt = buildPrompt(view, number)) {
        prompt->setContentsMargins(row.count() > 0 ? gap : 0, 0, 0, 0);
        row.addWidget(prompt);
    } else if (kind == Column && row.count() > 0) {
        row.addSpacing(margin);
    }
    row.addWidget(build(view, number), takesSpareWidth(view, number), kind == Image ? Qt::AlignTop : Qt::Alignment{});
}

void Content::show(const WindowView& view) {
    for (int number = 0; number < std::ssize(parts_); ++number)
        if (parts_[number].control)
            showPart(view, number);
}

// Goes by whether a control may ever be shown, not by whether it is visible at present. A
// following show() sets the present state again.
void Content::showAll(const WindowView& view) {
    for (int number = 0; number < std::ssize(parts_); ++number) {
        const Part& part = parts_[number];
        // A tab is shown by its sheet.
        if (!part.control || view.controls[number].kind == Tab || !view.controls[number].mayBeShown)
            continue;
        part.cell->show();
        if (part.prompt)
            part.prompt->show();
    }
}

void Content::showPart(const WindowView& view, int number) {
    const ControlView& control = view.controls[number];
    const Part& part = parts_[number];
    QWidget& widget = *part.control->widget();
    // Containers are left out, because Qt hands a widget's font down to its children and their
    // controls would turn bold as well.
    if (widget.font().bold() != control.bold && !isContainer(control.kind)) {
        QFont font = widget.font();
        font.setBold(control.bold);
        widget.setFont(font);
    }
    part.control->show(control);
    setPlainTip(widget, control.tip);

    if (part.prompt) {
        part.prompt->setText(toQt(control.prompt));
        part.prompt->setBuddy(&widget); // which underlines the mnemonic
        part.prompt->setVisible(control.visible);
    }
    if (control.kind == Sheet)
        showTabs(view, control, static_cast<QTabWidget&>(widget));
    // The tab widget itself shows and hides its pages; showTabs() has already hidden the tabs that
    // are not visible.
    if (control.kind != Tab)
        part.cell->setVisible(control.visible);
    if (isContainer(control.kind))
        return;

    const bool isChoice = control.kind == Check || control.kind == Option || control.kind == Drop;
    // Buttons, lists and drop boxes of Qt have no common read-only state, so a read-only choice is
    // disabled instead.
    widget.setEnabled(control.enabled && !(isChoice && control.readOnly));
    QSizePolicy policy = widget.sizePolicy();
    // A concealed control is hidden inside its cell but keeps its space, so nothing around it
    // moves. One that is not visible loses its whole cell, and the layout closes up.
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
    widget.setVisible(!control.concealed);
}

} // namespace qarmo::qt
