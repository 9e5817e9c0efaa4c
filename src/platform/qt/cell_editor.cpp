/*
 * Puts a text entry, a check box and a lookup button in one row over a list's cell, and shows the
 * parts that the column needs. setUp() has to come before the text is read or a key is passed on,
 * because it decides which of the two editors counts.
 */
#include "platform/qt/cell_editor.h"

#include "platform/qt/look.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace qarmo::qt {

CellEditor::CellEditor(QWidget* parent, const std::function<void()>& typed, const std::function<void()>& lookUp)
    : QWidget{parent}, entry_{new QLineEdit}, check_{new QCheckBox}, lookup_{new QToolButton} {
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
    entry_->setMinimumSize(1, 1);
    lookup_->setText("...");
    lookup_->setFocusPolicy(Qt::NoFocus);

    auto* row = new QHBoxLayout{this};
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(entry_);
    row->addWidget(check_, 0, Qt::AlignCenter);
    row->addWidget(lookup_);

    // textEdited and clicked come from the user or click(), not from setText() or setChecked(), so
    // filling the editor does not report typing.
    connect(entry_, &QLineEdit::textEdited, typed);
    connect(check_, &QCheckBox::clicked, typed);
    connect(lookup_, &QToolButton::clicked, lookUp);
    hide();
}

void CellEditor::setUp(const ColumnView& column, const ControlView& list) {
    isTick_ = column.tick;
    entry_->setVisible(!isTick_);
    check_->setVisible(isTick_);
    lookup_->setVisible(list.list->editorHasLookup);
    entry_->setAlignment(Qt::AlignVCenter | (column.number ? Qt::AlignRight : Qt::AlignLeft));
}

void CellEditor::setText(const std::string& text) {
    // Setting an equal text would still move the cursor to the end while the user types.
    if (entry_->text() != toQt(text))
        entry_->setText(toQt(text));
    check_->setChecked(text == "1");
}

std::string CellEditor::text() const {
    if (isTick_)
        return check_->isChecked() ? "1" : "0";
    return entry_->text().toStdString();
}

QWidget* CellEditor::keyTarget() const {
    return isTick_ ? static_cast<QWidget*>(check_) : entry_;
}

void CellEditor::selectAll() {
    entry_->selectAll();
}

bool CellEditor::toggle() {
    // click() rather than setChecked(), so that the change is reported as typed.
    if (isTick_)
        check_->click();
    return isTick_;
}

} // namespace qarmo::qt
