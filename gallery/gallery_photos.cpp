/*
 * Draws a few sample pictures in memory and supplies them in two forms: as uploads in the local
 * server's store, listed as the shop's photos, and as PNG files in the cache folder. File names,
 * upload keys and URLs all come from the same key function, which is what makes an album URL match
 * its stored upload. The pictures depend only on their index, so each run draws the same ones.
 */
#include "gallery_photos.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardPaths>

#include "local_server.h"

namespace {

// The tone table in picture has one row for each index below this count, so the two change
// together.
constexpr int kCount = 5;

QString key(int index) {
    return QStringLiteral("gallery-photo-%1.png").arg(index + 1);
}

// A soft two-colour picture with a round motif, different for each index.
QImage picture(int index) {
    static const QColor tones[kCount][2] = {{"#F8BBD0", "#F06292"},
                                            {"#B3E5FC", "#4FC3F7"},
                                            {"#FFE0B2", "#FFB74D"},
                                            {"#C8E6C9", "#81C784"},
                                            {"#D1C4E9", "#9575CD"}};
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, 480, 360);
    fill.setColorAt(0, tones[index][0]);
    fill.setColorAt(1, tones[index][1]);
    painter.fillRect(image.rect(), fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    // The large circle moves right and the small one left as the index grows. At index 4 the large
    // one is centred at 340 and ends at 430, still inside the width of 480.
    painter.drawEllipse(QPointF(140 + index * 50, 180), 90, 90);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QPointF(330 - index * 20, 120), 50, 50);
    return image;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

void gallery_photos::addTo(LocalServer& server) {
    // Held by reference, so the appends change the store itself. Calling addTo again would append
    // the same keys a second time, whereas the photo list below is replaced.
    QJsonArray& uploads = server.store().collection(QStringLiteral("uploads"));
    for (int i = 0; i < kCount; ++i) {
        uploads.append(QJsonObject{
            {QStringLiteral("key"), key(i)},
            {QStringLiteral("contentType"), QStringLiteral("image/png")},
            {QStringLiteral("bytes"), QString::fromLatin1(png(picture(i)).toBase64())}});
    }
    QJsonObject& shop = server.store().shop();
    // toObject gives a copy, so the changed metadata has to be put back into the shop afterwards.
    // Its other entries are kept.
    QJsonObject metadata = shop.value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("photos"), QJsonArray::fromStringList(albumUrls(server)));
    shop.insert(QStringLiteral("metadata"), metadata);
}

QStringList gallery_photos::albumUrls(const LocalServer& server) {
    QStringList urls;
    for (int i = 0; i < kCount; ++i) {
        urls << server.baseUrl() + QStringLiteral("/uploads/") + key(i);
    }
    return urls;
}

QStringList gallery_photos::files() {
    const QDir dir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                   QStringLiteral("/gallery-photos"));
    QDir().mkpath(dir.path());
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(key(i));
        // A file that is already there is reused as it is, so a change to the drawing code shows
        // only after the cached files are deleted.
        if (!QFile::exists(path)) {
            // Pictures are taken from the end: files 1, 2 and 3 get indexes 4, 3 and 2. The first
            // two thus differ from the uploads of the same name, while the third is the same
            // picture.
            picture(kCount - 1 - i).save(path);
        }
        paths << path;
    }
    return paths;
}
