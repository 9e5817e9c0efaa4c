#pragma once

#include "platform/window/view.h"

#include <QPageLayout>
#include <QTextDocument>
#include <filesystem>

class QPagedPaintDevice;
class QPainter;

// A document on paper. None of it needs a display or the main thread.
namespace qarmo::qt {

/// One sheet of a document, laid out in pixels of 1/96 inch, so that it breaks alike on screen and on paper.
class LaidOutSheet {
public:
    LaidOutSheet(const Document& document, std::size_t sheet);

    [[nodiscard]] int pageCount() const { return text_.pageCount(); }
    [[nodiscard]] QSizeF paperSize() const { return paper_; }
    /// The painter's origin is the corner of the paper.
    void paint(QPainter& painter, int page);

private:
    void paintFooter(QPainter& painter, int page) const;

    QSizeF paper_;
    QString footer_;
    QTextDocument text_;
};

QPageLayout pageLayoutOf(const Document& document);

/// Prints the pages that the device's page ranges name, or all. Throws std::runtime_error.
void printPages(const Document& document, QPagedPaintDevice& device);
/// The file is replaced whole or not at all. Throws std::runtime_error.
void writePdf(const Document& document, const std::filesystem::path& file);

} // namespace qarmo::qt
