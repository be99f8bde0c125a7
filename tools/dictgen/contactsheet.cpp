/*
 * Draws one image for looking over sample characters: a grid of cells, filled row by row with the
 * caller's number of columns. Each cell has a label with the character and its code line, and
 * below it the four root pictures side by side. A stale picture is crossed out in red instead of
 * drawn.
 */
#include "contactsheet.h"


#include <QFont>
#include <QPainter>

namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 22;
// Four pictures each followed by a gap, plus two more gaps of margin.
constexpr int kCellWidth = 4 * (RootPicture::kPixelSize.width() + kGap) + 2 * kGap;
constexpr int kCellHeight = kLabelHeight + RootPicture::kPixelSize.height() + 2 * kGap;

void drawPicture(QPainter &painter, const QRect &box, const ReplayedPicture &picture)
{
    painter.fillRect(box, Qt::white);
    if (picture.content == ReplayedPicture::Content::Stale) { // a fault: mark it loudly
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
    } else {
        painter.drawImage(box.topLeft(), picture.image);
    }
    painter.setPen(QColor(170, 170, 255));
    // The border is drawn one pixel inside the box, so it stays within the picture's area.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

} // namespace

QImage drawContactSheet(const QList<ContactSheetEntry> &entries, int columns)
{
    // Rows are found by rounding up, so columns must be positive. An empty list still gets one
    // row, so the image always has a size.
    const int rows = int((entries.size() + columns - 1) / columns);
    QImage sheet(columns * kCellWidth, std::max(rows, 1) * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    QFont font;
    font.setPixelSize(16);
    painter.setFont(font);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ContactSheetEntry &entry = entries[i];
        // Index i fills column i % columns of row i / columns, e.g. with 5 columns entry 7 sits in
        // row 1, column 2.
        const QPoint origin(int(i % columns) * kCellWidth + kGap, int(i / columns) * kCellHeight + kGap);
        painter.setPen(Qt::black);
        painter.drawText(QRect(origin, QSize(kCellWidth - 2 * kGap, kLabelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1  %2").arg(entry.shown.record.character, entry.codeLine));
        for (int k = 0; k < 4; ++k) {
            const QRect box(origin + QPoint(k * (RootPicture::kPixelSize.width() + kGap), kLabelHeight),
                            QSize(RootPicture::kPixelSize.width(), RootPicture::kPixelSize.height()));
            drawPicture(painter, box, entry.shown.pictures[k]);
        }
    }
    return sheet;
}
