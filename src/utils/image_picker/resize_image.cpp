/*
 * Re-encodes an oversized picture until it fits the size limit. resizeImageBelowSize decodes the
 * file, flattens it, takes the first encoding from compressBelowLimit that fits and writes it to a
 * temporary folder owned by the result. A picture that cannot be decoded, fitted or written ends
 * in ImageCompressionError.
 */
#include "utils/image_picker/resize_image.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <array>

namespace {

// Passes: the full picture at falling quality, then smaller pictures at a middle one.
constexpr std::array kQualities{85, 70, 55, 40};
constexpr std::array kScales{0.75, 0.5, 0.35, 0.25, 0.15};
constexpr int kScaledQuality = 60;

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

// JPEG has no transparency: transparent parts become white.
QImage flattened(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return image;
    }
    // The white fill must come before painting: a new QImage has uninitialised pixels, and
    // drawImage blends over them.
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

QByteArray compressBelowLimit(const QImage& image) {
    // The first fit wins, so at most nine encodings run: four qualities, then five scales.
    for (const int quality : kQualities) {
        QByteArray bytes = encodeJpeg(image, quality);
        if (bytes.size() <= kImageSizeLimit) {
            return bytes;
        }
    }
    for (const double scale : kScales) {
        // Each scale applies to the full picture, not to the previous pass, so losses do not add
        // up: 4000 x 3000 gives 3000 x 2250, then 2000 x 1500.
        const QImage smaller =
            image.scaled(image.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QByteArray bytes = encodeJpeg(smaller, kScaledQuality);
        if (bytes.size() <= kImageSizeLimit) {
            return bytes;
        }
    }
    throw ImageCompressionError("the picture stays above the size limit");
}

}  // namespace

ResizedImage resizeImageBelowSize(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.size() <= kImageSizeLimit) {
        return ResizedImage{path, nullptr};
    }
    QImageReader reader(path);
    // Turns the pixels as the file's orientation data says; the copy is made from pixels alone and
    // could otherwise appear sideways.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw ImageCompressionError("the file is not a picture that can be read");
    }
    const QByteArray bytes = compressBelowLimit(flattened(image));

    // When a later step throws, this is the last owner, so the folder is removed.
    auto dir = std::make_shared<QTemporaryDir>();
    if (!dir->isValid()) {
        throw ImageCompressionError("no temporary folder for the working copy");
    }
    // Only the last suffix is replaced: "shop.v2.png" becomes "shop.v2.jpg".
    const QString copy = dir->filePath(info.completeBaseName() + QStringLiteral(".jpg"));
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        throw ImageCompressionError("the working copy cannot be written");
    }
    out.close();
    return ResizedImage{copy, std::move(dir)};
}
