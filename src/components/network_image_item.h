#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCache>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

class QNetworkReply;

// A picture from the network that covers its box, clipped to rounded corners (a circle
// when the radius is half the side). It loads through the QML engine's network (with
// its disk cache) and keeps decoded pictures in a memory cache shared by all items.
class NetworkImageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit NetworkImageItem(QQuickItem* parent = nullptr);
    ~NetworkImageItem() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    Status status() const { return m_status; }

    void paint(QPainter* painter) override;

    // Decoded pictures by address, most recently used kept, about 64 MB.
    static QCache<QUrl, QImage>& memoryCache();

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void finish(QNetworkReply* reply);
    void setStatus(Status status);

    QUrl m_source;
    qreal m_radius = 0;
    Status m_status = Status::Null;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
};
