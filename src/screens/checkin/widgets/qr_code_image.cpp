/*
 * Turns a text into a QR picture for QML. sourceOf() percent-encodes the text into an image URL,
 * requestImage() decodes it again, and render() paints the matrix that encode() returns. The
 * provider has to be registered with the engine before such a URL is loaded, which create() sees
 * to.
 */
#include "screens/checkin/widgets/qr_code_image.h"

#include <qrencode.h>

#include <QPainter>
#include <QQmlEngine>
#include <QUrl>
#include <algorithm>
#include <memory>

QrCodeImageProvider::QrCodeImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QrMatrix QrCodeImageProvider::encode(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits; the result is null on failure
    // and has to be released with QRcode_free.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    QrMatrix matrix;
    if (!code) {
        return matrix;
    }
    matrix.width = code->width;
    matrix.dark.resize(code->width * code->width);
    for (int i = 0; i < code->width * code->width; ++i) {
        // Only the lowest bit of a module's byte is its colour; the other bits carry the library's
        // own flags.
        matrix.dark[i] = (code->data[i] & 0x01) != 0;
    }
    return matrix;
}

QImage QrCodeImageProvider::render(const QString& text, int side) {
    const QrMatrix matrix = encode(text);
    if (matrix.isEmpty()) {
        return QImage();
    }
    // A 21-module code becomes 29 with its margins; side 320 then gives scale 11 and a picture of
    // 319 pixels. Below 29 the scale stays 1, so the picture is larger than asked.
    const int modules = matrix.width + 2 * kQuietZone;
    const int scale = std::max(1, side / modules);
    QImage image(modules * scale, modules * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < matrix.width; ++y) {
        for (int x = 0; x < matrix.width; ++x) {
            if (matrix.at(x, y)) {
                painter.fillRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale,
                                 Qt::black);
            }
        }
    }
    return image;
}

QImage QrCodeImageProvider::requestImage(const QString& id, QSize* size,
                                         const QSize& requestedSize) {
    const QString text = QUrl::fromPercentEncoding(id.toUtf8());
    const int side =
        requestedSize.isValid() ? std::min(requestedSize.width(), requestedSize.height()) : 320;
    const QImage image = render(text, std::max(side, 1));
    if (size) {
        *size = image.size();
    }
    return image;
}

QrCode* QrCode::create(QQmlEngine* qmlEngine, QJSEngine*) {
    // An engine that already has the provider keeps it; a newly added one belongs to the engine.
    if (qmlEngine && !qmlEngine->imageProvider(QrCodeImageProvider::kProviderId)) {
        qmlEngine->addImageProvider(QrCodeImageProvider::kProviderId, new QrCodeImageProvider());
    }
    return new QrCode(nullptr);
}

QString QrCode::source(const QString& text) const {
    return sourceOf(text);
}

QString QrCode::sourceOf(const QString& text) {
    return QStringLiteral("image://") + QrCodeImageProvider::kProviderId + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(text));
}
