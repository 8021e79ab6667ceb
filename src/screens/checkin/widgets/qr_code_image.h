#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QVector>

class QJSEngine;
class QQmlEngine;

// The modules of one QR code (true: dark), row by row, without the quiet zone.
struct QrMatrix {
    int width = 0;
    QVector<bool> dark;

    bool at(int x, int y) const { return dark.at(y * width + x); }
    bool isEmpty() const { return width == 0; }
};

// QR codes for QML as image://plumeoqr/<percent-encoded text>: black modules on white
// with a quiet zone of four modules, each module a whole number of pixels so that the
// picture stays crisp at the requested size.
class QrCodeImageProvider : public QQuickImageProvider {
public:
    static constexpr int kQuietZone = 4;
    static inline const QString kProviderId = QStringLiteral("plumeoqr");

    QrCodeImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The encoder's matrix of the text (medium error correction); empty when it fails.
    static QrMatrix encode(const QString& text);
    // The picture of the text at most `side` pixels square (modules of at least 1 pixel).
    static QImage render(const QString& text, int side);
};

// The QML side: QrCode.source(text) names the picture; the engine that first uses it
// gets the provider.
class QrCode : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Not default-constructible, so that QML makes it through create().
    explicit QrCode(QObject* parent) : QObject(parent) {}
    static QrCode* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // An instance method: QML creates the singleton (and installs the provider) first.
    Q_INVOKABLE QString source(const QString& text) const;
    static QString sourceOf(const QString& text);
};
