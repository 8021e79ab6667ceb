#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

// What the camera capture view needs decided outside its layout: which camera to use, where
// a picture goes, and the picture's final size. It reads the cameras the view's media
// devices list without linking the multimedia library, which loads with the view only.
class CameraCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CameraCapture(QObject* parent = nullptr);

    // The index of the first rear camera among `cameras` (the camera devices the view
    // lists), or -1 when there is none and the system's default camera is to be used.
    Q_INVOKABLE static int rearCameraIndex(const QVariantList& cameras);

    // A new file in the application's cache folder for the next picture.
    Q_INVOKABLE QString newPicturePath() const;
    // The taken picture brought within the camera's largest side (4096 pixels); its path,
    // or an empty text when the file is not a readable picture.
    Q_INVOKABLE QString keep(const QString& path) const;
};
