/*
 * Draws the icons at run time from short lists of points or a single character, so that no picture
 * files are needed. The two iconOf() functions choose shape and colour, while strokes() and
 * badge() paint on a blank() pixmap and return it as an icon. Changing shares the edit icon, and
 * selecting shares the tick.
 */
#include "platform/qt/icons.h"

#include <QPainter>

namespace qarmo::qt {
namespace {

// QColor ignores the alpha byte of such a number, so these colours are opaque although that byte
// is zero.
const QColor slate{0x44505f};
const QColor blue{0x2f6db0};
const QColor green{0x2c8a46};
const QColor red{0xc53b32};
const QColor amber{0xe09a12};

constexpr int grid = 16;
// Four pixels to a grid unit give pictures of 64 by 64, which Qt scales down to the size asked
// for.
constexpr int scale = 4;

QPixmap blank() {
    QPixmap picture{grid * scale, grid * scale};
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::transparent);
    return picture;
}

/// Lines through points of a 16 by 16 grid.
QIcon strokes(const QColor& colour, std::initializer_list<std::initializer_list<QPointF>> lines, qreal width = 1.6) {
    QPixmap picture = blank();
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the pen as well as the points: {12, 4} lands on pixel 48, 16, and a width of 1.6
    // becomes 6.4 pixels.
    painter.scale(scale, scale);
    painter.setPen(QPen{colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    // The pen is lifted between the inner lists, so a closed outline has to repeat its first point
    // at the end.
    for (const auto& line : lines)
        painter.drawPolyline(line.begin(), static_cast<int>(line.size()));
    // The return turns the pixmap into an icon while the painter still exists, so the painter has
    // to let go of it first.
    painter.end();
    return picture;
}

/// A white sign on a disc.
QIcon badge(const QColor& colour, const QString& sign) {
    QPixmap picture = blank();
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(picture.rect().adjusted(1, 1, -1, -1));
    QFont font = painter.font();
    font.setBold(true);
    // In pixels, not points, so that the sign fills the same part of the disc whatever the
    // screen's resolution: 44 of 64.
    font.setPixelSize(11 * scale);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    painter.end();
    return picture;
}

} // namespace

QIcon iconOf(Icon icon) {
    switch (icon) {
    case Icon::None:
        break;
    case Icon::Stop:
        return badge(red, "×");
    case Icon::Question:
        return badge(blue, "?");
    case Icon::Exclamation:
        return badge(amber, "!");
    case Icon::Information:
        return badge(blue, "i");
    case Icon::Clear:
        return strokes(slate, {{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}});
    case Icon::Sort:
        return strokes(
            slate, {{{5, 3}, {5, 13}}, {{2, 10}, {5, 13}, {8, 10}}, {{11, 13}, {11, 3}}, {{8, 6}, {11, 3}, {14, 6}}});
    case Icon::Exit:
        return strokes(slate, {{{8, 2}, {3, 2}, {3, 14}, {8, 14}}, {{7, 8}, {14, 8}}, {{11, 5}, {14, 8}, {11, 11}}});
    case Icon::Edit:
        return strokes(blue, {{{2.5, 13.5}, {3, 10}, {11, 2}, {14, 5}, {6, 13}, {2.5, 13.5}}, {{9, 4}, {12, 7}}}, 1.3);
    case Icon::Print:
        return strokes(slate,
                       {{{4.5, 6}, {4.5, 2}, {11.5, 2}, {11.5, 6}},
                        {{4.5, 12}, {2, 12}, {2, 6}, {14, 6}, {14, 12}, {11.5, 12}},
                        {{4.5, 9.5}, {11.5, 9.5}, {11.5, 14}, {4.5, 14}, {4.5, 9.5}}},
                       1.2);
    }
    return {};
}

QIcon iconOf(Action action) {
    switch (action) {
    case Action::First:
        // The y axis points down: the bar at 4 is at the top, and the arrow's tip at 7 points up
        // to it.
        return strokes(slate, {{{4, 4}, {12, 4}}, {{4, 12}, {8, 7}, {12, 12}}});
    case Action::PageUp:
        return strokes(slate, {{{4, 8}, {8, 4}, {12, 8}}, {{4, 12}, {8, 8}, {12, 12}}});
    case Action::Up:
        return strokes(slate, {{{4, 10}, {8, 6}, {12, 10}}});
    case Action::Down:
        return strokes(slate, {{{4, 6}, {8, 10}, {12, 6}}});
    case Action::PageDown:
        return strokes(slate, {{{4, 4}, {8, 8}, {12, 4}}, {{4, 8}, {8, 12}, {12, 8}}});
    case Action::Last:
        return strokes(slate, {{{4, 12}, {12, 12}}, {{4, 4}, {8, 9}, {12, 4}}});
    case Action::Select:
        return tickIcon();
    case Action::Insert:
        return strokes(green, {{{8, 3}, {8, 13}}, {{3, 8}, {13, 8}}}, 2.2);
    case Action::Change:
        return iconOf(Icon::Edit);
    case Action::Delete:
        return strokes(red, {{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}}, 2.2);
    case Action::View:
        return strokes(slate, {{{3, 2}, {13, 2}, {13, 14}, {3, 14}, {3, 2}}, {{6, 6}, {10, 6}}, {{6, 9}, {10, 9}}},
                       1.3);
    case Action::History:
        return strokes(slate, {{{6, 3}, {3, 6}, {6, 9}}, {{3, 6}, {11, 6}, {13, 8}, {13, 11}, {11, 13}, {6, 13}}});
    }
    return {};
}

QIcon tickIcon() {
    // Made on the first call, not beside the colours above, because a pixmap needs the application
    // object to exist. Later calls share it.
    static const QIcon& tick = *new QIcon{strokes(green, {{{3, 9}, {6.5, 12.5}, {13, 4}}}, 2.2)}; // outlives Qt
    return tick;
}

QIcon programIcon() {
    return badge(blue, "Q");
}

QString captionOf(Action action) {
    static constexpr const char* captions[]{"First row", "Previous page", "Previous row", "Next row",
                                            "Next page", "Last row",      "Select",       "Insert",
                                            "Change",    "Delete",        "View",         "Previous value"};
    // The action's number is the index, so the captions must stand in the order of the
    // enumeration, which has to count from zero without gaps.
    return captions[static_cast<int>(action)];
}

} // namespace qarmo::qt
