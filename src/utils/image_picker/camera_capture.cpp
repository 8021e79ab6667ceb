/*
 * Finds the rear camera among the listed devices, names a file for the next picture and shrinks a
 * picture that is too large. newPicturePath only makes the folder and the name; keep reads the
 * picture at a path and overwrites it there when it has to scale.
 */
#include "utils/image_picker/camera_capture.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMetaProperty>
#include <QStandardPaths>
#include <QUuid>

#include "utils/image_picker/image_picker.h"

CameraCapture::CameraCapture(QObject* parent) : QObject(parent) {}

int CameraCapture::rearCameraIndex(const QVariantList& cameras) {
    // A camera device's position as the multimedia library numbers it: 1 is the back face.
    constexpr int kBackFace = 1;
    for (qsizetype i = 0; i < cameras.size(); ++i) {
        const QVariant& camera = cameras.at(i);
        // The position is looked up by name through the meta-object, as the device type is not
        // known here. An entry without a meta-object or without that property is passed over.
        const QMetaObject* meta = camera.metaType().metaObject();
        const int position = meta ? meta->indexOfProperty("position") : -1;
        if (position >= 0 &&
            meta->property(position).readOnGadget(camera.constData()).toInt() == kBackFace) {
            return int(i);
        }
    }
    return -1;
}

QString CameraCapture::newPicturePath() const {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/camera");
    // Makes missing parent folders too and does nothing when the folder exists. The random UUID in
    // the name keeps pictures from overwriting each other.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/camera-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
}

QString CameraCapture::keep(const QString& path) const {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid()) {
        return {};
    }
    if (size.width() <= kCameraMaxSide && size.height() <= kCameraMaxSide) {
        return path;
    }
    // Keeps the proportions: at a limit of 4096, 8192 x 6144 becomes 4096 x 3072.
    const QImage scaled = reader.read().scaled(kCameraMaxSide, kCameraMaxSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
    // A failed read gives a null image, and scaling it gives null again, so failing to decode and
    // failing to save both end as the empty path.
    return !scaled.isNull() && scaled.save(path) ? path : QString();
}
