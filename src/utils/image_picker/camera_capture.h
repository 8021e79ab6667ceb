#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCameraDevice>
#include <QObject>
#include <QString>

// What the camera capture view needs decided outside its layout: whether a camera is
// there and which one, where a picture goes, and the picture's final size.
class CameraCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    Q_PROPERTY(QCameraDevice preferredCamera READ preferredCamera CONSTANT)
public:
    explicit CameraCapture(QObject* parent = nullptr);

    bool hasCamera() const { return !m_camera.isNull(); }
    // The rear camera when there is one, else the system's default camera.
    QCameraDevice preferredCamera() const { return m_camera; }

    // A new file in the application's cache folder for the next picture.
    Q_INVOKABLE QString newPicturePath() const;
    // The taken picture brought within the camera's largest side (4096 pixels); its path,
    // or an empty text when the file is not a readable picture.
    Q_INVOKABLE QString keep(const QString& path) const;

private:
    QCameraDevice m_camera;
};
