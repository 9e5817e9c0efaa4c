// Controls that are typed in.

#include "platform/qt/control.h"
#include "platform/qt/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qarmo::qt {
namespace {

/// A widget that reports a click before it places its cursor.
template <class Widget>
class Clickable : public Widget {
public:
    // Has to be set before the first click, since mousePressEvent calls it unchecked; TextControl
    // does so in its constructor.
    std::function<void()> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (!this->isReadOnly())
            clicked();
        // Comes last, so that the cursor is placed in the text as the callback left it.
        Widget::mousePressEvent(event);
    }
};

template <class Widget>
class TextControl : public ControlOf<Clickable<Widget>> {
public:
    explicit TextControl(Control::Place place) : ControlOf<Clickable<Widget>>{place} {
        this->own().clicked = [this] {
            this->send(Input::Kind::Focus);
            this->own().setFocus();
        };
        // Dropped text would land in a control that does not have the focus.
        this->own().setAcceptDrops(false);
    }

protected:
    void showState(const ControlView& view) {
        Widget& widget = this->own();
        widget.setReadOnly(view.readOnly);
        // Starts from the application's palette each time, so the tint of an earlier refusal goes
        // away with the refusal. Read-only wins over refused.
        QPalette palette = QApplication::palette();
        if (view.readOnly)
            palette.setColor(QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
        else if (view.refused)
            palette.setColor(QPalette::Base, QColor{0xfdecea});
        widget.setPalette(palette);
    }

    // Keeps show from overwriting what the user is typing. Equal text is not set again either, as
    // that would reset the cursor and the undo history.
    [[nodiscard]] bool needsText(const ControlView& view) const {
        return !this->owner_.isBeingTypedIn(this->number_) && this->typedText() != view.text;
    }
};

class Entry : public TextControl<QLineEdit> {
public:
    explicit Entry(Place place) : TextControl{place} {
        // textEdited fires for the user's edits but not for setText, so show needs no signal
        // blocker here.
        QObject::connect(&own(), &QLineEdit::textEdited, [this] { owner_.noteTyping(number_); });
    }

    void show(const ControlView& view) override {
        showState(view);
        own().setFixedWidth(fieldWidth(own(), view));
        own().setAlignment(Qt::AlignVCenter | (view.number ? Qt::AlignRight : Qt::AlignLeft));
        own().setEchoMode(view.secret ? QLineEdit::Password : QLineEdit::Normal);
        // A stored text that is longer than the limit is shown whole.
        const QString text = toQt(view.text);
        // QLineEdit cuts its text to its limit, so 14 stored characters against a maxLength of 10
        // give a limit of 14.
        const int limit = view.maxLength > 0 ? std::max<int>(view.maxLength, text.size()) : 32767;
        // Must precede setText, which would cut the new text to the old limit. During typing the
        // limit stays, since a lower one could cut what was typed.
        if (own().maxLength() != limit && !owner_.isBeingTypedIn(number_))
            own().setMaxLength(limit);
        if (needsText(view)) {
            own().setText(text);
            own().setCursorPosition(0);
        }
    }

    void enter() override { own().selectAll(); }
    [[nodiscard]] std::string typedText() const override { return own().text().toStdString(); }
};

class TextBox : public TextControl<QPlainTextEdit> {
public:
    explicit TextBox(Place place) : TextControl{place} {
        QObject::connect(&own(), &QPlainTextEdit::textChanged, [this] { owner_.noteTyping(number_); });
        own().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    void show(const ControlView& view) override {
        showState(view);
        own().setMinimumSize(widthOf(own(), 45), own().fontMetrics().lineSpacing() * 3 + 14);
        if (needsText(view)) {
            // textChanged fires for setPlainText too, and would report the view's own text as
            // typing.
            const QSignalBlocker notTyped{own()};
            own().setPlainText(toQt(view.text));
        }
    }

    bool takeKey(const QKeyEvent& key) override {
        // Return and Enter become a line break unless the box is read-only; any other key gives
        // false. The insertion raises textChanged, so it is noted as typing.
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) || own().isReadOnly())
            return false;
        own().insertPlainText("\n");
        return true;
    }

    void enter() override { own().moveCursor(QTextCursor::End); }
    [[nodiscard]] std::string typedText() const override { return own().toPlainText().toStdString(); }
};

} // namespace

int fieldWidth(const QWidget& widget, const ControlView& view) {
    // With no width given, 24 characters count. A text of width 3 gets 3 + 1 = 4 characters and
    // one of 24 gets 24 + 2 = 26; a number of width 30 is held to 18.
    const int characters = std::min(view.width > 0 ? view.width : 24, view.number ? 18 : 45);
    // Codes are short and in capitals, which are wider than digits.
    const int forCapitals = view.number ? 0 : std::min(characters / 4 + 1, 2);
    return widthOf(widget, characters + forCapitals) + 12;
}

std::unique_ptr<Control> makeTextControl(Control::Place place, const ControlView& view) {
    if (view.kind == ControlKind::TextBox)
        return std::make_unique<TextBox>(place);
    return std::make_unique<Entry>(place);
}

} // namespace qarmo::qt
