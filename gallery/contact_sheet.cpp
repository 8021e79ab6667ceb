/*
 * Lays labelled pictures out on one grid image, and tells whether a picture has anything drawn on
 * it. The layout takes two passes: the first finds the tallest scaled picture, which fixes the
 * size of the cells and the sheet, and the second paints each tile into its cell.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kGap = 16;
constexpr int kLabelHeight = 34;

}  // namespace

QImage contact_sheet::compose(const QList<ContactTile>& tiles, int tileWidth, int columns) {
    if (tiles.isEmpty() || columns < 1 || tileWidth < 1) {
        return {};
    }
    int tileHeight = 0;
    for (const ContactTile& tile : tiles) {
        if (!tile.image.isNull()) {
            // Multiplying before dividing keeps the integer result exact enough: 1280 by 800 at
            // tile width 320 gives 800 * 320 / 1280 = 200. Null pictures are left out, as their
            // width of 0 would be the divisor.
            tileHeight = std::max(tileHeight, tile.image.height() * tileWidth / tile.image.width());
        }
    }
    const int count = static_cast<int>(tiles.size());
    const int cols = std::min(columns, count);
    // Rounds up, so a part-filled last row counts: 7 tiles in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    const int cellHeight = tileHeight + kLabelHeight;
    QImage sheet(kGap + cols * (tileWidth + kGap), kGap + rows * (cellHeight + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xE6, 0xE6, 0xE6));

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < count; ++i) {
        // With 3 columns of width 320, tile 4 falls in column 1 of row 1, so x is 16 + 336 = 352.
        const int x = kGap + (i % cols) * (tileWidth + kGap);
        const int y = kGap + (i / cols) * (cellHeight + kGap);
        const ContactTile& tile = tiles[i];
        // A null picture leaves its cell empty but still gets its label, so the gap can be traced.
        if (!tile.image.isNull()) {
            const QImage scaled = tile.image.scaledToWidth(tileWidth, Qt::SmoothTransformation);
            painter.drawImage(x, y, scaled);
            painter.setPen(QColor(0xAA, 0xAA, 0xAA));
            // A one-pixel outline covers one pixel more than the given width and height, hence the
            // -1.
            painter.drawRect(x, y, scaled.width() - 1, scaled.height() - 1);
        }
        painter.setPen(Qt::black);
        const QString text = metrics.elidedText(tile.label, Qt::ElideMiddle, tileWidth);
        painter.drawText(QRect(x, y + tileHeight + 4, tileWidth, kLabelHeight - 4),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    return sheet;
}

bool contact_sheet::isBlank(const QImage& image) {
    if (image.isNull()) {
        return true;
    }
    const QRgb first = image.pixel(0, 0);
    // Every second pixel of every second row is compared, about a quarter of the picture, and the
    // first difference ends the search.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}
