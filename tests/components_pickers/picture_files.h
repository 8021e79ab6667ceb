#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>

// Picture files for the tests.
namespace picture_files {

// A PNG of random pixels (barely compressible).
inline QImage noise(int width, int height, quint32 seed = 7) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
        }
    }
    return image;
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small PNG padded with zero bytes (which readers ignore after the image's end) to
// exactly `size` bytes.
inline bool writePaddedPng(const QString& path, qint64 size) {
    if (!noise(64, 64).save(path, "PNG")) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::Append) || file.size() > size) {
        return false;
    }
    return file.write(QByteArray(static_cast<int>(size - file.size()), '\0')) >= 0 &&
           file.flush() && file.size() == size;
}

}  // namespace picture_files
