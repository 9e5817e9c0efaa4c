/*
 * Puts a document preview into a window as a control that looks after itself. Buttons and their
 * shortcut keys turn, zoom, print and save, and after each action the position is written anew.
 * Printing and saving first ask in a dialog that does not block, then run on a worker thread that
 * holds the document but touches no widget. The outcome returns to the GUI thread when the worker
 * has finished.
 */
#include "platform/qt/control.h"
#include "platform/qt/look.h"
#include "platform/qt/page_view.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QToolButton>

#include <future>

namespace qarmo::qt {
namespace {

// PageView limits the zoom to 0.25 to 4. From 1, six steps in give about 3.8 and the seventh stops
// at 4.
constexpr qreal zoomStep = 1.25;

/// The pages under their own row of buttons. None of its work concerns the procedure.
class Preview : public QWidget {
public:
    explicit Preview(std::shared_ptr<const Document> document)
        : document_{std::move(document)}, page_{new PageView{document_}} {
        scroller_->setWidget(page_);
        scroller_->setAlignment(Qt::AlignCenter);
        scroller_->setBackgroundRole(QPalette::Dark);
        scroller_->setFocusPolicy(Qt::NoFocus);
        auto* layout = new QVBoxLayout{this};
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(buttons_);
        layout->addWidget(scroller_, 1);
        addButtons();
        showPosition();
    }

    ~Preview() override {
        // Destroying a QThread that still runs would abort the program, so closing the preview
        // waits for the print or file to be done.
        if (output_)
            output_->wait();
    }

    [[nodiscard]] QSize sizeHint() const override { return {page_->width() + 60, smallestScreen.height()}; }
    [[nodiscard]] QScrollArea* scroller() const { return scroller_; }

    bool pressButtonFor(const QKeyEvent& key) {
        // Of the modifiers only Ctrl counts. Plus on the keypad or with Shift still zooms in,
        // while Ctrl+Home matches nothing and is left to the caller.
        const auto button = keys_.find(key.key() | (key.modifiers() & Qt::ControlModifier).toInt());
        if (button != keys_.end())
            button->second->click();
        return button != keys_.end();
    }

private:
    void addButtons() {
        addButton("First", Qt::Key_Home, [this] { turnTo(0); });
        // One below the first page or one above the last is allowed here, since PageView::turnTo()
        // limits the number.
        addButton("Previous", Qt::Key_PageUp, [this] { turnTo(page_->page() - 1); });
        buttons_->addWidget(position_);
        addButton("Next", Qt::Key_PageDown, [this] { turnTo(page_->page() + 1); });
        addButton("Last", Qt::Key_End, [this] { page_->turnToLast(); });
        buttons_->addSpacing(16);
        addButton("Zoom Out", Qt::Key_Minus, [this] { page_->setZoom(page_->zoom() / zoomStep); });
        addButton("Zoom In", Qt::Key_Plus, [this] { page_->setZoom(page_->zoom() * zoomStep); });
        // The viewport is measured as if there were no scroll bars, and the 8 pixels keep the page
        // small enough not to bring them up.
        addButton("Whole Page", Qt::Key_0, [this] { page_->fitInto(scroller_->maximumViewportSize() - QSize{8, 8}); });
        buttons_->addStretch(1);
        buttons_->addWidget(status_);
        addButton("Print...", Qt::CTRL | Qt::Key_P, [this] { askPrinter(); });
        addButton("Save PDF...", Qt::CTRL | Qt::Key_S, [this] { askFile(); });
    }

    void addButton(const QString& caption, QKeyCombination key, const std::function<void()>& action) {
        auto* button = new QToolButton;
        button->setText(caption);
        button->setToolTip(QKeySequence{key}.toString());
        // A click must not take the keyboard away from the control that the window has given it
        // to.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, action] {
            action();
            // Even an action that only turns the page can change the total, because a sheet's real
            // page count is known once it is opened.
            showPosition();
        });
        buttons_->addWidget(button);
        keys_[key.toCombined()] = button;
    }

    void turnTo(int page) {
        page_->turnTo(page);
        scroller_->verticalScrollBar()->setValue(0);
    }

    void showPosition() { position_->setText(QString{"Page %1 of %2"}.arg(page_->page() + 1).arg(page_->pageCount())); }

    void askFile() {
        auto* dialog = new QFileDialog{this, "Save PDF", QDir::homePath(), "PDF (*.pdf)"};
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix("pdf");
        dialog->selectFile(toQt(document_->title) + ".pdf");
        // The dialog is still there when this runs, because deleteLater() waits for the event
        // loop.
        ask(dialog, [this, dialog] {
            const QString file =
                QDir::toNativeSeparators(QFileInfo{dialog->selectedFiles().value(0)}.absoluteFilePath());
            // The clerk must be able to find the file again, and the dialog may have added the suffix.
            putOut([document = document_, file = file.toStdString()] { writePdf(*document, file); }, "Saved.",
                   "The PDF was saved to " + file);
        });
    }

    void askPrinter() {
        // Shared, because the printer is needed by the dialog, by the handler of its acceptance
        // and then by the worker thread, which may outlast both.
        const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(toQt(document_->title));
        // The layout has margins of its own, so the page is measured from the edge of the paper
        // and not from the printable area.
        printer->setFullPage(true);
        printer->setPageLayout(pageLayoutOf(*document_));
        ask(new QPrintDialog{printer.get(), this}, [this, printer] {
            putOut([document = document_, printer] { printPages(*document, *printer); }, "Printed.");
        });
    }

    void ask(QDialog* dialog, const std::function<void()>& accepted) {
        // Handles any dialog: it runs `accepted` on acceptance, and deletes the dialog however it
        // ends. open() returns at once, so the caller must not expect an answer when this returns.
        connect(dialog, &QDialog::accepted, this, accepted);
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        // Without a window manager the keyboard would stay with the dialog that has gone.
        connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
        dialog->open();
    }

    /// On a thread of its own, because a whole company's slips take seconds. `told` is said in a message when done.
    /// The outcome comes back through a future, which ThreadSanitizer sees, unlike Qt's queue of calls; and the call
    /// that shows it is made on this thread, when the other has finished.
    void putOut(const std::function<void()>& work, const QString& done, const QString& told = {}) {
        // One job at a time. The reset below destroys the old thread, which must have ended by
        // then.
        if (output_)
            output_->wait();
        status_->setText("Working...");
        const auto failure = std::make_shared<std::promise<QString>>();
        // The thread gets copies of the work and the promise, and nothing of this widget.
        output_.reset(QThread::create([work, failure] {
            try {
                work();
                failure->set_value({});
            } catch (const std::exception& error) {
                failure->set_value(error.what());
            }
        }));
        // Connected before the start, so that even a very short job cannot finish unnoticed. With
        // `this` as receiver the call is queued to the GUI thread, and get() does not block, as
        // the value was set before the thread finished.
        connect(output_.get(), &QThread::finished, this, [this, done, told, outcome = failure->get_future().share()] {
            showOutcome(done, told, outcome.get());
        });
        output_->start();
    }

    void showOutcome(const QString& done, const QString& told, const QString& failure) {
        status_->setText(failure.isEmpty() ? done : "");
        if (!failure.isEmpty())
            tell(QMessageBox::Critical, "Error", failure);
        else if (!told.isEmpty())
            tell(QMessageBox::Information, done, told);
    }

    void tell(QMessageBox::Icon icon, const QString& caption, const QString& text) {
        auto* box = new QMessageBox{icon, caption, text, QMessageBox::Ok, this};
        // Paths and error texts may contain characters such as <, which Qt could otherwise take
        // for markup.
        box->setTextFormat(Qt::PlainText);
        ask(box, [] {});
    }

    std::shared_ptr<const Document> document_;
    PageView* page_;
    QScrollArea* scroller_ = new QScrollArea;
    QHBoxLayout* buttons_ = new QHBoxLayout;
    QLabel* position_ = plainLabel();
    QLabel* status_ = plainLabel();
    std::map<int, QToolButton*> keys_;
    std::unique_ptr<QThread> output_;
};

class PreviewControl : public Control {
public:
    PreviewControl(Place place, const ControlView& view) : Control{place, new Preview{view.document}} {}

    // Keys that belong to no button, such as the arrows, end up at the scroll area and move the
    // page.
    [[nodiscard]] QWidget* keyTarget() const override { return preview().scroller(); }
    bool takeKey(const QKeyEvent& key) override { return preview().pressButtonFor(key); }

private:
    // The cast holds because the constructor gives Control a Preview and nothing else.
    [[nodiscard]] Preview& preview() const { return *static_cast<Preview*>(widget()); }
};

} // namespace

std::unique_ptr<Control> makePreviewControl(Control::Place place, const ControlView& view) {
    return std::make_unique<PreviewControl>(place, view);
}

} // namespace qarmo::qt
