#include "utils/image_picker/camera_capture.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMediaDevices>
#include <QStandardPaths>
#include <QUuid>

#include "utils/image_picker/image_picker.h"

CameraCapture::CameraCapture(QObject* parent) : QObject(parent) {
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    for (const QCameraDevice& camera : cameras) {
        if (camera.position() == QCameraDevice::BackFace) {
            m_camera = camera;
            return;
        }
    }
    m_camera = cameras.isEmpty() ? QCameraDevice() : QMediaDevices::defaultVideoInput();
}

QString CameraCapture::newPicturePath() const {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/camera");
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
    const QImage scaled = reader.read().scaled(kCameraMaxSide, kCameraMaxSide, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
    return !scaled.isNull() && scaled.save(path) ? path : QString();
}
