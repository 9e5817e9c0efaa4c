/*
 * Shows one view of a procedure as a window inside the main area and turns what the user does
 * there into inputs. A new view replaces the old one in show(), which updates the controls and
 * lets the window grow but not shrink. Typing stays in its control until send() attaches it to the
 * next input that counts as a step. Focus follows the view: the procedure decides it, and
 * takeFocus() and enterFocusedControl() carry it out. Position and column widths are reported
 * through the link once the window has been placed.
 */
#include "platform/qt/procedure_window.h"

#include "platform/qt/icons.h"
#include "platform/qt/look.h"
#include "platform/qt/outline.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>

namespace qarmo::qt {
namespace {

Qt::WindowFlags flagsOf(WindowStyle style) {
    const Qt::WindowFlags flags =
        Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    // A message keeps to its own size, so it has no button to maximize it.
    return style == WindowStyle::Message ? flags : flags | Qt::WindowMaximizeButtonHint;
}

/// Beside a list, a control that is bound to no record only searches or sorts.
bool holdsData(const WindowView& view, int number) {
    // In a window without a list, every control that is not a container counts as data, bound or
    // not.
    const ControlView& control = view.controls[number];
    return !isContainer(control.kind) &&
           (!control.field.empty() || std::ranges::count(view.controls, ControlKind::List, &ControlView::kind) == 0);
}

/// Qt works sizes out lazily, from the event loop; we need them at once. A layout keeps the sizes of its widgets until
/// they say otherwise, and a widget on a tab that has not been in front never has.
void settleLayouts(QWidget& widget) {
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children go first, so that each layout measures widgets whose own sizes are already up
        // to date.
        settleLayouts(*child);
        child->updateGeometry();
    }
    if (QLayout* layout = widget.layout()) {
        layout->invalidate();
        layout->activate();
    }
}

} // namespace

ProcedureWindow::ProcedureWindow(QMdiArea& area, std::shared_ptr<const WindowView> view, Link link)
    : QMdiSubWindow{nullptr, flagsOf(view->style)}, view_{std::move(view)}, link_{std::move(link)},
      scroller_{new QScrollArea}, busyBar_{new QProgressBar{scroller_}}, footer_{new QWidget}, content_{new Content{
                                                                                                   *this, *view_,
                                                                                                   *footer_}} {
    setFocusPolicy(Qt::NoFocus);
    setWindowIcon(programIcon());
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(content_);
    setWidget(new QWidget);
    focusRing_ = new FocusRing{*widget()};
    auto* body = new QVBoxLayout{widget()};
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(scroller_, 1);
    body->addWidget(footer_);
    // Set before anything is measured, because all sizes depend on the font.
    applyFont(*widget(), view_->font);
    // A range from 0 to 0 makes Qt show movement without a percentage.
    busyBar_->setRange(0, 0);
    busyBar_->setTextVisible(false);
    busyBar_->hide();
    area.addSubWindow(this, windowFlags());

    content_->show(*view_);
    // One entry per control number, separated by semicolons. There may be fewer entries than
    // controls or more, hence both limits in the loop, and only lists use theirs.
    columnLayouts_ = toQt(view_->placement.columns).split(';');
    for (int number = 0; number < columnLayouts_.size() && number < std::ssize(view_->controls); ++number)
        if (view_->controls[number].list)
            content_->control(number)->arrangeColumns(columnLayouts_[number]);
    showTitle();
    // Sizes are known only once it is shown, but nothing is painted before it has its place.
    resize(area.viewport()->size());
    QMdiSubWindow::show();
    place();
    // Until now, moves and resizes came from the set-up and not from the user, and
    // reportPlacement() kept them back.
    placed_ = true;
}

ProcedureWindow::~ProcedureWindow() {
    // The ring lets go of its widget before that widget is deleted. The content goes here too,
    // because Qt would delete it only after this class's members are gone, and it holds references
    // to this window and the footer.
    focusRing_->follow(nullptr);
    delete content_;
}

void ProcedureWindow::show(std::shared_ptr<const WindowView> view) {
    view_ = std::move(view);
    content_->show(*view_);
    showTitle();
    growToFit();
}

void ProcedureWindow::showTitle() {
    setWindowTitle(toQt(view_->title.empty() ? "QARMO" : view_->title) +
                   (busyBar_->isHidden() ? "" : "  (working...)"));
}

void ProcedureWindow::showBusy(bool busy) {
    // The bar lies on top of the scroll area and in no layout, so its width has to be set by hand
    // each time.
    busyBar_->setGeometry(0, 0, scroller_->width(), 6);
    busyBar_->setVisible(busy);
    busyBar_->raise();
    widget()->setCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
    // Comes after setVisible(), because the title reads the bar's state.
    showTitle();
}

// Adds frame and footer to a content size. Leaving out the frame, content of 280 by 200 over a
// footer of 300 by 40 gives 300 by 240. It reads neededSize_, which callers must set first.
QSize ProcedureWindow::sizeFor(QSize content) const {
    const QSize room = mdiArea()->viewport()->size();
    const QSize footer = footer_->sizeHint();
    const QMargins around = contentsMargins() + QMargins{0, 0, 0, footer.height()};
    QSize size = content.expandedTo({footer.width(), 0}).grownBy(around);
    // If the needed height does not fit, a vertical scroll bar will appear, and its width is added
    // so that it does not cover the content or call up a horizontal one.
    if (neededSize_.grownBy(around).height() > room.height())
        size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return size.boundedTo(room);
}

/// The window takes the room of its largest content once, so that it keeps its size when another tab comes to the
/// front or a choice brings other controls into sight.
void ProcedureWindow::place() {
    content_->showAll(*view_);
    settleLayouts(*widget());
    neededSize_ = content_->minimumSizeHint();
    const int forTitle = fontMetrics().horizontalAdvance(windowTitle()) + 130;
    QSize wanted = content_->sizeHint().expandedTo({std::max(forTitle, 280), 60});
    // Text that wraps needs more height in a narrow window, so the height is taken again for the
    // width just chosen.
    if (content_->hasHeightForWidth())
        wanted.setHeight(content_->heightForWidth(wanted.width()));
    // Back from everything shown for measuring to what the view really shows.
    content_->show(*view_);
    settleLayouts(*widget());

    if (const Placement kept = view_->placement; kept.width > 0) {
        // A kept size from earlier may be too small for what the window holds now, so it is only a
        // lower limit.
        setGeometry({QPoint{kept.x, kept.y}, QSize{kept.width, kept.height}.expandedTo(sizeFor(neededSize_))});
    } else {
        const QSize spare = mdiArea()->viewport()->size() - sizeFor(wanted);
        // Centred across, but a little above the middle. With 400 by 300 pixels to spare, the
        // corner goes to 200, 120.
        setGeometry({QPoint{spare.width() / 2, spare.height() * 2 / 5}, sizeFor(wanted)});
    }
    // One window never lies exactly on another, where nobody would look for it.
    const auto sharesCorner = [this](const QMdiSubWindow* other) { return other != this && other->pos() == pos(); };
    // Each step goes 24 pixels right and down, so another window can stop it at most once and the
    // loop ends.
    while (std::ranges::any_of(mdiArea()->subWindowList(), sharesCorner))
        move(pos() + QPoint{24, 24});
    keepInsideFrame();
}

/// Controls that have come into sight get room rather than scroll bars.
void ProcedureWindow::growToFit() {
    settleLayouts(*widget());
    const QSize needed = content_->minimumSizeHint();
    // True when neither side has grown. Needing 500 by 300 after 400 by 350 goes on, and the new
    // need becomes 500 by 350.
    if (needed.boundedTo(neededSize_) == needed || isMaximized())
        return;
    neededSize_ = needed.expandedTo(neededSize_);
    resize(size().expandedTo(sizeFor(needed)));
    keepInsideFrame();
}

void ProcedureWindow::keepInsideFrame() {
    if (isMaximized())
        return;
    const QSize room = mdiArea()->viewport()->size();
    // Never larger than the room, so the upper limits given to std::clamp below cannot fall under
    // 0, which it requires.
    const QSize fitted = size().boundedTo(room);
    setGeometry(std::clamp(x(), 0, room.width() - fitted.width()), std::clamp(y(), 0, room.height() - fitted.height()),
                fitted.width(), fitted.height());
}

Placement ProcedureWindow::placement() const {
    return {x(), y(), width(), height(), columnLayouts_.join(';').toStdString()};
}

void ProcedureWindow::reportPlacement() {
    // A maximized window, or one as large as the whole area, as during construction, is not a
    // place worth keeping.
    if (placed_ && !isMaximized() && mdiArea() && size() != mdiArea()->viewport()->size())
        link_.placed(placement());
}

void ProcedureWindow::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    reportPlacement();
}

void ProcedureWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    reportPlacement();
}

void ProcedureWindow::closeEvent(QCloseEvent* event) {
    // The window does not close itself. The procedure is asked, and the presenter removes the
    // window when its view is gone from the state.
    event->ignore();
    send({.kind = Input::Kind::Close});
}

Control* ProcedureWindow::focusedControl() const {
    // A negative focus means that no control has it, so callers must expect null.
    return view_->focus >= 0 ? content_->control(view_->focus) : nullptr;
}

void ProcedureWindow::takeFocus() {
    const Control* control = focusedControl();
    // If the control is missing or disabled, the scroll area holds the keyboard and no ring is
    // drawn.
    QWidget* target = control && control->keyTarget()->isEnabled() ? control->keyTarget() : scroller_;
    focusRing_->follow(target == scroller_ ? nullptr : target);
    if (target->hasFocus())
        return;
    target->setFocus();
    // Controls in the footer lie outside the scroll area and cannot be scrolled to.
    if (content_->isAncestorOf(target))
        scroller_->ensureWidgetVisible(target);
}

void ProcedureWindow::enterFocusedControl() {
    Control* control = focusedControl();
    // Enters a control once per arrival of the focus. A second view with the same focus does
    // nothing, but after a step send() has reset enteredControl_, and the control is entered
    // again. Typing that has not been sent yet prevents it.
    if (std::exchange(enteredControl_, view_->focus) != view_->focus && control && !hasTyping())
        control->enter();
}

void ProcedureWindow::noteTyping(int control) {
    // Only the control's number is kept; send() fetches the text when it is needed.
    typedIn_ = control;
    edited_ |= holdsData(*view_, control);
}

void ProcedureWindow::noteColumns(int control, const QString& layout) {
    // Grows the list up to this control. With one entry, a change in control 3 makes it four, and
    // those between stay blank so that positions still match control numbers.
    columnLayouts_.resize(std::max<qsizetype>(columnLayouts_.size(), control + 1));
    columnLayouts_[control] = layout;
    reportPlacement();
}

bool ProcedureWindow::wasEdited() const {
    return edited_ || std::ranges::any_of(view_->controls, [](const ControlView& control) {
               return control.list && control.list->editColumn >= 0;
           });
}

void ProcedureWindow::send(Input input) {
    using enum Input::Kind;
    input.window = view_->id;
    // Focus on the control that already has it says nothing new. While waiting it is sent all the
    // same, since the view may be out of date.
    if (input.kind == Focus && input.control == view_->focus && !isWaiting())
        return;
    // These are no step in the user's work, and leave an entry as it is.
    if (input.kind != Scroll && input.kind != Refresh && input.kind != Activate) {
        const int focus = view_->focus;
        const bool isRefused = focus >= 0 && view_->controls[focus].refused;
        // What was typed travels with the step that follows it. After typing in control 3, a click
        // on control 5 sends Focus for 5 with the text of 3, and typedIn_ returns to -1. Without
        // new typing, a refused entry in focus is sent again, so that it cannot be left unchecked.
        if (const int typed = hasTyping() ? std::exchange(typedIn_, -1) : isRefused ? focus : -1; typed >= 0)
            input.edit = {typed, content_->control(typed)->typedText()};
        // A control that the user focused directly counts as entered already, while any other step
        // lets enter() run again.
        enteredControl_ = input.kind == Focus ? input.control : -1;
        edited_ |= input.kind == Choose && holdsData(*view_, input.control);
    }
    link_.post(std::move(input));
}

std::optional<Input> ProcedureWindow::mnemonicOf(const QKeyEvent& key) const {
    const bool alone = view_->style == WindowStyle::Message && key.modifiers() == Qt::NoModifier;
    // Between Space and Z, Qt's key codes equal the character codes, which makes the cast to char
    // below valid. In a message the bare letter is enough, as there is nothing to type into.
    if ((key.modifiers() != Qt::AltModifier && !alone) || key.key() <= Qt::Key_Space || key.key() > Qt::Key_Z)
        return std::nullopt;
    return mnemonicInput(*view_, static_cast<char>(key.key()));
}

// No result means that the key is not for the procedure, and takeKey() may pass it on to the
// widget. Page Down alone therefore still scrolls, and only with Ctrl does it change the tab.
std::optional<Keystroke> ProcedureWindow::keystrokeOf(const QKeyEvent& key) const {
    const auto onlyIf = [](bool condition, Keystroke stroke) {
        return condition ? std::optional{stroke} : std::nullopt;
    };
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool isMessage = view_->style == WindowStyle::Message;
    switch (key.key()) {
    case Qt::Key_Tab:
        return key.modifiers().testFlag(Qt::ShiftModifier) ? Keystroke::BackTab : Keystroke::Tab;
    case Qt::Key_Backtab:
        return Keystroke::BackTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Keystroke::Enter;
    case Qt::Key_Escape:
        return Keystroke::Escape;
    case Qt::Key_F4:
        return onlyIf(!control, Keystroke::Lookup);
    case Qt::Key_Apostrophe:
        return onlyIf(control, Keystroke::History);
    case Qt::Key_F8:
        return onlyIf(control, Keystroke::RegisterGate);
    case Qt::Key_PageDown:
        return onlyIf(control, Keystroke::NextTab);
    case Qt::Key_PageUp:
        return onlyIf(control, Keystroke::PreviousTab);
    case Qt::Key_Left:
    case Qt::Key_Up:
        // A message has only its buttons to move between, so the arrows act like Tab there.
        return onlyIf(isMessage, Keystroke::BackTab);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return onlyIf(isMessage, Keystroke::Tab);
    default:
        return std::nullopt;
    }
}

void ProcedureWindow::takeKey(QKeyEvent& key) {
    Control* control = focusedControl();
    // The order matters: a mnemonic wins over the control, the control over the general
    // keystrokes, and the widget gets what is left.
    if (const auto input = mnemonicOf(key)) {
        send(*input);
        // A mnemonic may send Focus, which send() marks as entered. Resetting the mark lets the
        // control be entered as if it had been reached by Tab.
        enteredControl_ = -1;
    } else if (control && control->takeKey(key)) {
        return;
    } else if (const auto stroke = keystrokeOf(key)) {
        send({.kind = Input::Kind::Key, .key = *stroke});
    } else if (control && !qobject_cast<QAbstractButton*>(control->keyTarget()) && control->keyTarget()->isEnabled()) {
        // Straight to the widget: neither a button's arrows nor a parent may move the focus.
        static_cast<QObject*>(control->keyTarget())->event(&key);
    }
}

} // namespace qarmo::qt
