/*
 * Lays out one sheet of HTML at a fixed 96 pixels to the inch and paints its pages with a footer
 * onto whatever painter it is given. Printing walks through the sheets, lays out one at a time and
 * scales it to the device. A PDF takes the same way, with a writer in place of the printer, so
 * line and page breaks do not depend on the output.
 */
#include "platform/qt/paper.h"

#include "platform/qt/look.h"
#include "platform/values/private_file.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

namespace qarmo::qt {
namespace {

constexpr int pixelsPerInch = 96;
// Left, top, right, bottom. Upright A4 is about 794 by 1123 pixels here, which leaves about 690 by
// 1015 for the text.
constexpr QMarginsF margins{52, 48, 52, 60};
constexpr int footerGap = 10;

QFont paperFont(int pixels) {
    QFont font{"Liberation Sans"};
    font.setPixelSize(pixels);
    // Hinting would fit glyph widths to the pixels of one device, and lines could then break
    // differently at another scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

LaidOutSheet::LaidOutSheet(const Document& document, std::size_t sheet)
    : paper_{pageLayoutOf(document).fullRectPixels(pixelsPerInch).size()}, footer_{toQt(document.footer)} {
    text_.setUndoRedoEnabled(false);
    text_.setUseDesignMetrics(true);
    text_.setDocumentMargin(0);
    text_.setDefaultFont(paperFont(12));
    // Must come before setHtml(), because a default style sheet does not affect HTML that is
    // already set.
    text_.setDefaultStyleSheet(toQt(document.style));
    text_.setHtml(toQt(document.sheets.at(sheet)));
    text_.setPageSize(paper_.shrunkBy(margins));
}

void LaidOutSheet::paint(QPainter& painter, int page) {
    QAbstractTextDocumentLayout::PaintContext context;
    // The text is one tall strip. With pages 1015 high, page 2 starts at 2030, and the translation
    // below brings that point to the corner inside the margins.
    context.clip = {QPointF{0, page * text_.pageSize().height()}, text_.pageSize()};
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(QPointF{margins.left(), margins.top()} - context.clip.topLeft());
    painter.setClipRect(context.clip.adjusted(-1, 0, 1, 0), Qt::IntersectClip);
    text_.documentLayout()->draw(&painter, context);
    // The footer lies below the clipped text area, so the clip has to go first.
    painter.restore();
    paintFooter(painter, page);
}

void LaidOutSheet::paintFooter(QPainter& painter, int page) const {
    const QRectF foot{margins.left(), paper_.height() - margins.bottom() + footerGap, text_.pageSize().width(),
                      margins.bottom() - footerGap};
    painter.setFont(paperFont(9));
    painter.setPen(Qt::darkGray);
    painter.drawText(foot, Qt::AlignLeft, footer_);
    if (pageCount() > 1)
        painter.drawText(foot, Qt::AlignRight, QString{"Page %1 of %2"}.arg(page + 1).arg(pageCount()));
}

QPageLayout pageLayoutOf(const Document& document) {
    return {QPageSize{QPageSize::A4}, document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

void printPages(const Document& document, QPagedPaintDevice& device) {
    const QPageRanges wanted = device.pageRanges();
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error{"The print cannot be started."};
    int number = 0;
    int printed = 0;
    for (std::size_t index = 0; index < document.sheets.size(); ++index) {
        LaidOutSheet sheet{document, index};
        const QSizeF paper = sheet.paperSize();
        const qreal scale = std::min(device.width() / paper.width(), device.height() / paper.height());
        for (int page = 0; page < sheet.pageCount(); ++page) {
            // Pages are numbered from 1 across all sheets, and skipped ones count too. Sheets
            // outside the range are still laid out, since their page counts are needed for the
            // numbers that follow.
            if (++number; !wanted.isEmpty() && !wanted.contains(number))
                continue;
            // begin() has already opened the first page, so only later ones ask for a new one.
            if (printed++ > 0 && !device.newPage())
                throw std::runtime_error{"The print was broken off."};
            // Replaces the old transform rather than adding to it, so the scale does not build up
            // from page to page.
            painter.setTransform(QTransform::fromScale(scale, scale));
            sheet.paint(painter, page);
        }
    }
    if (!painter.end())
        throw std::runtime_error{"The print was not completed."};
}

void writePdf(const Document& document, const std::filesystem::path& file) {
    writePrivateFile(file, [&](int descriptor) {
        QFile output;
        // The descriptor belongs to the caller, so closing the QFile must leave it open.
        if (!output.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            throw std::runtime_error{file.string() + " cannot be written: " + output.errorString().toStdString()};
        {
            // The writer lives in its own block so that it has finished with the output before the
            // flush and the error check.
            QPdfWriter writer{&output};
            writer.setTitle(toQt(document.title));
            writer.setCreator("QARMO");
            writer.setPageLayout(pageLayoutOf(document));
            printPages(document, writer);
        }
        if (!output.flush() || output.error() != QFileDevice::NoError)
            throw std::runtime_error{file.string() + " cannot be written: " + output.errorString().toStdString()};
    });
}

} // namespace qarmo::qt
