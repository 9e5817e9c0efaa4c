// Controls that take no input.

#include "platform/qt/control.h"
#include "platform/qt/look.h"
#include "platform/values/text.h"

#include <QLabel>

namespace qarmo::qt {
namespace {

// Shows a caption or a display value. In a message window every label wraps, value or not, and the
// view's width then has no say.
class Label : public ControlOf<QLabel> {
public:
    // Without this, QLabel would guess the format and could render a stored value that looks like
    // HTML as markup.
    Label(Place place, bool isMessage) : ControlOf{place}, isMessage_{isMessage} { own().setTextFormat(Qt::PlainText); }

    void show(const ControlView& view) override {
        const bool isValue = view.kind == ControlKind::Display;
        own().setText(toQt(isValue ? view.text : withoutMnemonic(view.caption)));
        if (isMessage_)
            wrap();
        else if (isValue)
            sizeForValue(view);
        else if (view.width > 0)
            own().setMinimumWidth(fieldWidth(own(), view));
        if (view.number)
            own().setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

private:
    void wrap() {
        // Measures the text already set, so setText has to come first. A short message still gets
        // room for 28 characters, and a long one wraps at 70.
        const int unwrapped = own().fontMetrics().size(0, own().text()).width() + 4;
        own().setWordWrap(true);
        own().setFixedWidth(std::clamp(unwrapped, widthOf(own(), 28), widthOf(own(), 70)));
    }

    /// Digits stand where those of an entry above or below do, and a number is never cut.
    void sizeForValue(const ControlView& view) {
        own().setContentsMargins(3, 4, 4, 4);
        // The 8 pixels cover the side margins of 3 and 4, with one to spare.
        const int text = own().fontMetrics().size(0, own().text()).width() + 8;
        const int wanted = view.width > 0 ? fieldWidth(own(), view) : 0;
        // A number takes the larger width: 80 wanted and 95 for the text give 95. Other text asks
        // for no more than 30 characters.
        own().setMinimumWidth(view.number ? std::max(wanted, text) : std::min(wanted, widthOf(own(), 30)));
    }

    bool isMessage_;
};

class Image : public ControlOf<QLabel> {
public:
    Image(Place place, int width) : ControlOf{place} {
        const int pixels = widthOf(own(), width > 0 ? width : 18);
        own().setFixedSize(pixels, pixels * 5 / 4);
        own().setFrameShape(QFrame::StyledPanel);
        own().setAlignment(Qt::AlignCenter);
    }

    void show(const ControlView& view) override {
        // The exchange stores the new name and yields the old one, so an unchanged picture is not
        // loaded and scaled again at each show.
        if (std::exchange(file_, view.text) == view.text)
            return;
        const QPixmap picture{toQt(file_)};
        // A file that gives no picture clears the label.
        own().setPixmap(picture.isNull() ? picture
                                         : picture.scaled(own().contentsRect().size(), Qt::KeepAspectRatio,
                                                          Qt::SmoothTransformation));
    }

private:
    std::string file_;
};

} // namespace

std::unique_ptr<Control> makeShownControl(Control::Place place, const ControlView& view, WindowStyle style) {
    if (view.kind == ControlKind::Image)
        return std::make_unique<Image>(place, view.width);
    return std::make_unique<Label>(place, style == WindowStyle::Message);
}

} // namespace qarmo::qt
