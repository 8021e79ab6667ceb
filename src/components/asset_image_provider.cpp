/*
 * Loads bundled pictures for QML image URLs. requestImage() splits the id into path and query, has
 * resourcePath() vet the path, then either draws an SVG through renderSvg() or decodes a raster
 * image. Any failure along the way ends in a null image. The work uses only local data and
 * constants, which matters because Qt Quick may request images from a loader thread.
 */
#include "components/asset_image_provider.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

namespace {

const QSize kDefaultSvgSize(24, 24);

QImage renderSvg(QByteArray svg, const QString& color, const QSize& requestedSize) {
    QColor tint;
    if (!color.isEmpty()) {
        // Hex digits without their "#" ("1DA1F2"), or a colour name ("white").
        tint = QColor(QLatin1Char('#') + color);
        if (!tint.isValid()) {
            tint = QColor(color);
        }
    }
    // An icon drawn in currentColor takes the tint there and keeps its other colours; an
    // icon with colours of its own is painted over in the tint wherever it is drawn.
    const bool paintOver = tint.isValid() && !svg.contains("currentColor");
    if (tint.isValid()) {
        // paintOver has to be settled before this replacement, which removes the very marker it
        // looks for.
        svg.replace("currentColor", tint.name(QColor::HexRgb).toLatin1());
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    // Sizes the image: both requested sides are taken as they are, even if that stretches the
    // icon; a single side derives the other from the default proportions. A 24x12 icon requested
    // 48 wide becomes 48 * 12 / 24 = 24 high.
    QSize target = renderer.defaultSize().isEmpty() ? kDefaultSvgSize : renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        target = requestedSize;
    } else if (requestedSize.width() > 0) {
        target = QSize(requestedSize.width(),
                       requestedSize.width() * target.height() / std::max(1, target.width()));
    } else if (requestedSize.height() > 0) {
        target = QSize(requestedSize.height() * target.width() / std::max(1, target.height()),
                       requestedSize.height());
    }
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the tinting below depends on undrawn areas having
    // zero alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    if (paintOver) {
        // SourceIn keeps the alpha already drawn and replaces only the colour, so soft edges
        // survive and the background stays transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

}  // namespace

AssetImageProvider::AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString AssetImageProvider::resourcePath(const QString& assetPath) {
    QString path = assetPath;
    while (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    }
    // Checked after the leading slashes are gone, so "/assets/a.png" passes and becomes
    // ":/assets/a.png". Two dots anywhere refuse the path, even inside a file name.
    if (!path.startsWith(QStringLiteral("assets/")) || path.contains(QStringLiteral(".."))) {
        return {};
    }
    return QStringLiteral(":/") + path;
}

QImage AssetImageProvider::requestImage(const QString& id, QSize* size,
                                        const QSize& requestedSize) {
    const qsizetype queryAt = id.indexOf(QLatin1Char('?'));
    const QString assetPath = queryAt < 0 ? id : id.left(queryAt);
    const QUrlQuery query(queryAt < 0 ? QString() : id.mid(queryAt + 1));
    const QString path = resourcePath(assetPath);
    QImage image;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (path.endsWith(QStringLiteral(".svg"))) {
            image = renderSvg(bytes, query.queryItemValue(QStringLiteral("color")), requestedSize);
        } else {
            image.loadFromData(bytes);
            // Unlike an SVG, a raster image is scaled only when both sides are requested, and it
            // is fitted inside them: 200x100 into 50x50 gives 50x25.
            if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty()) {
                image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
        }
    }
    if (size) {
        *size = image.size();
    }
    return image;
}
