/*
 * Shows a document one page at a time while only the current sheet is laid out. A page number that
 * runs over the whole document is split into a sheet and a page within it. Zooming, fitting and
 * painting all read laidOut_, so the constructor opens sheet 0 before it sets the zoom.
 */
#include "platform/qt/page_view.h"

#include <QPainter>
#include <numeric>

namespace qarmo::qt {

PageView::PageView(std::shared_ptr<const Document> document)
    : document_{std::move(document)}, pagesOfSheets_(document_->sheets.size(), 1) {
    openSheet(0);
    setZoom(1);
}

int PageView::page() const {
    return std::accumulate(pagesOfSheets_.begin(), pagesOfSheets_.begin() + static_cast<int>(sheet_), pageInSheet_);
}

int PageView::pageCount() const {
    return std::accumulate(pagesOfSheets_.begin(), pagesOfSheets_.end(), 0);
}

void PageView::openSheet(std::size_t sheet) {
    // The real count replaces the 1 assumed so far, so pageCount() can grow as sheets are reached.
    if (!laidOut_ || sheet != sheet_)
        pagesOfSheets_[sheet] = laidOut_.emplace(*document_, sheet).pageCount();
    sheet_ = sheet;
    update();
}

void PageView::turnTo(int page) {
    pageInSheet_ = std::clamp(page, 0, pageCount() - 1);
    std::size_t sheet = 0;
    // With sheets of 3, 1 and 1 pages, page 4 becomes 1, then 0, on the third sheet.
    while (pageInSheet_ >= pagesOfSheets_[sheet])
        pageInSheet_ -= pagesOfSheets_[sheet++];
    openSheet(sheet);
}

void PageView::turnToLast() {
    // Opened first, because only then does back() hold the last sheet's real count.
    openSheet(pagesOfSheets_.size() - 1);
    pageInSheet_ = pagesOfSheets_.back() - 1;
}

void PageView::setZoom(qreal zoom) {
    zoom_ = std::clamp(zoom, 0.25, 4.0);
    setFixedSize((laidOut_->paperSize() * zoom_).toSize());
}

void PageView::fitInto(QSize room) {
    const QSizeF paper = laidOut_->paperSize();
    setZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, zoom_ != 1);
    painter.scale(zoom_, zoom_);
    laidOut_->paint(painter, pageInSheet_);
}

} // namespace qarmo::qt
