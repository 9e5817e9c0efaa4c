#pragma once

#include "platform/qt/paper.h"

#include <QWidget>
#include <optional>

namespace qarmo::qt {

/// One page of a document at a time. Sheets are laid out as they are reached, so a thousand slips open at once.
class PageView : public QWidget {
public:
    explicit PageView(std::shared_ptr<const Document> document);

    /// From 0.
    [[nodiscard]] int page() const;
    /// A sheet that has not been seen yet counts as one page.
    [[nodiscard]] int pageCount() const;
    /// Stops at the first and the last page.
    void turnTo(int page);
    void turnToLast();

    [[nodiscard]] qreal zoom() const { return zoom_; }
    void setZoom(qreal zoom);
    void fitInto(QSize room);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openSheet(std::size_t sheet);

    std::shared_ptr<const Document> document_;
    std::vector<int> pagesOfSheets_;
    std::optional<LaidOutSheet> laidOut_;
    std::size_t sheet_ = 0;
    int pageInSheet_ = 0;
    qreal zoom_ = 1;
};

} // namespace qarmo::qt
