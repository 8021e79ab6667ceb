#pragma once

#include <QQuickImageProvider>

// Serves the application's bundled images to QML as image://asset/<asset path>, e.g.
// image://asset/assets/icons/ic_close.svg?color=ffffff. SVG pictures are drawn at the
// requested size; "color" (hex, without "#") replaces their currentColor, which tints
// line icons. Only files under the bundled assets/ folder are served.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The resource path of an asset id, or empty when the id leaves the assets folder.
    static QString resourcePath(const QString& assetPath);
};
