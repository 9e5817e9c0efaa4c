// Controls that are pressed or chosen from.

#include "platform/qt/control.h"
#include "platform/qt/icons.h"
#include "platform/qt/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace qarmo::qt {
namespace {

/// Space acts when it goes down: its release may come long before a held key is delivered.
template <class Widget>
class Pressable : public ControlOf<Widget> {
public:
    using ControlOf<Widget>::ControlOf;

    // click() does nothing on a disabled button, but the key still counts as taken. The button
    // sends its input through the same signal as for the mouse.
    bool takeKey(const QKeyEvent& key) override {
        if (key.key() == Qt::Key_Space)
            this->own().click();
        return key.key() == Qt::Key_Space;
    }
};

class Button : public Pressable<QPushButton> {
public:
    explicit Button(Place place) : Pressable{place} {
        own().setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        QObject::connect(&own(), &QPushButton::clicked, [this] { send(Input::Kind::Press); });
    }

    void show(const ControlView& view) override {
        own().setText(toQt(view.caption));
        own().setDefault(view.isDefault);
        // The icon is built and set only when it differs from the last one shown, since show() may
        // run often with the same view.
        if (std::exchange(icon_, view.icon) != view.icon)
            own().setIcon(iconOf(view.icon));
        // A button with no caption or just dots gets a small fixed size, as its text gives no
        // useful width.
        if (view.caption.empty() || view.caption == "...")
            own().setFixedSize(26, own().fontMetrics().height() + 8);
    }

private:
    Icon icon_ = Icon::None;
};

class Check : public Pressable<QCheckBox> {
public:
    explicit Check(Place place) : Pressable{place} {
        // setChecked() in show() does not emit clicked, so showing a view never sends an input
        // back.
        QObject::connect(&own(), &QCheckBox::clicked, [this](bool ticked) { send(Input::Kind::Choose, ticked); });
    }

    void show(const ControlView& view) override {
        own().setText(toQt(view.caption));
        own().setChecked(view.chosen == 1);
        // The wanted width is only a lower bound: a longer caption still gets its full room.
        own().setMinimumWidth(std::max(own().sizeHint().width(), widthOf(own(), view.width)));
    }
};

// A row of radio buttons that acts as one control. The choice belongs to the view: keys and clicks
// only send the wanted index, and chosen_ changes when show() brings it back.
class Option : public Control {
public:
    Option(Place place, bool boxed)
        : Control{place, boxed ? new QGroupBox : new QWidget}, row_{new QHBoxLayout{widget()}} {
        if (!boxed)
            row_->setContentsMargins(0, 0, 0, 0);
        row_->setSpacing(12);
        // The stretch stays last, because addRadio() inserts each button at its own index before
        // it.
        row_->addStretch();
    }

    void show(const ControlView& view) override {
        if (auto* box = qobject_cast<QGroupBox*>(widget()))
            box->setTitle(toQt(view.caption));
        // Buttons are added but never removed. Going from four choices to three leaves the fourth
        // hidden and without text, ready for a later view.
        while (radios_.size() < view.choices.size())
            addRadio();
        count_ = static_cast<int>(view.choices.size());
        chosen_ = view.chosen;
        for (int index = 0; index < std::ssize(radios_); ++index) {
            radios_[index]->setText(index < count_ ? toQt(view.choices[index]) : QString{});
            radios_[index]->setVisible(index < count_);
            radios_[index]->setChecked(index == chosen_);
        }
    }

    [[nodiscard]] QWidget* keyTarget() const override {
        // With none chosen, -1 is clamped to the first button. The test for zero comes first
        // because clamp() needs an upper bound no lower than the lower one.
        return count_ == 0 ? widget() : radios_[std::clamp(chosen_, 0, count_ - 1)];
    }

    bool takeKey(const QKeyEvent& key) override {
        if (count_ == 0)
            return false;
        // The choice wraps round. Of three, Left from 0 gives (0 + 3 - 1) % 3 = 2. With none
        // chosen (-1), Left also gives 2 and Right gives 0.
        if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Up)
            send(Input::Kind::Choose, (std::max(chosen_, 0) + count_ - 1) % count_);
        else if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Down)
            send(Input::Kind::Choose, (chosen_ + 1) % count_);
        else if (key.key() == Qt::Key_Space)
            send(Input::Kind::Choose, std::max(chosen_, 0));
        else
            return false;
        return true;
    }

private:
    void addRadio() {
        const int index = static_cast<int>(radios_.size());
        auto* radio = radios_.emplace_back(new QRadioButton);
        radio->setAutoExclusive(false); // the view may say that none is chosen
        radio->setFocusPolicy(Qt::NoFocus);
        row_->insertWidget(index, radio);
        // Without auto-exclusion a click toggles just the pressed button and would even switch off
        // the chosen one. The loop leaves exactly the pressed one on.
        QObject::connect(radio, &QRadioButton::clicked, [this, index] {
            for (QRadioButton* each : radios_)
                each->setChecked(each == radios_[index]);
            send(Input::Kind::Choose, index);
        });
    }

    QHBoxLayout* row_;
    std::vector<QRadioButton*> radios_;
    int count_ = 0;
    int chosen_ = -1;
};

/// Scrolling a window must not change a value that happens to pass under the pointer.
class SteadyComboBox : public QComboBox {
protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class Drop : public ControlOf<SteadyComboBox> {
public:
    explicit Drop(Place place) : ControlOf{place} {
        own().setSizeAdjustPolicy(QComboBox::AdjustToContents);
        own().setMinimumContentsLength(6);
        own().setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        own().setMaximumWidth(widthOf(own(), 48));
        // activated is emitted for the user's choice only, so setCurrentIndex() and refilling in
        // show() send nothing.
        QObject::connect(&own(), &QComboBox::activated, [this](int index) { send(Input::Kind::Choose, index); });
    }

    void show(const ControlView& view) override {
        // The list is refilled only when its choices differ. The index is set after that, because
        // clear() and addItem() move it; -1 shows no choice.
        if (choices_ != view.choices) {
            choices_ = view.choices;
            own().clear();
            for (const std::string& choice : choices_)
                own().addItem(toQt(choice));
        }
        if (view.width > 0)
            own().setFixedWidth(widthOf(own(), view.width));
        own().setCurrentIndex(view.chosen);
    }

    bool takeKey(const QKeyEvent& key) override {
        // Alt+F4 and the like are not taken, nor is F4 on a disabled box, so that they can act
        // elsewhere.
        const bool opens = key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier && own().isEnabled();
        if (opens)
            own().showPopup();
        return opens;
    }

private:
    std::vector<std::string> choices_;
};

} // namespace

// Whether an option has a box is settled here by its first caption: a caption that comes later has
// no box to appear in. Every kind not named becomes a drop list.
std::unique_ptr<Control> makeChoiceControl(Control::Place place, const ControlView& view) {
    if (view.kind == ControlKind::Button)
        return std::make_unique<Button>(place);
    if (view.kind == ControlKind::Check)
        return std::make_unique<Check>(place);
    if (view.kind == ControlKind::Option)
        return std::make_unique<Option>(place, !view.caption.empty());
    return std::make_unique<Drop>(place);
}

} // namespace qarmo::qt
