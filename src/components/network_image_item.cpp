/*
 * Shows a picture by way of load(), finish() and paint(). A new source or the end of QML creation
 * starts load(), which answers from the memory cache or sends a request; finish() decodes the
 * reply and stores the picture for other items with the same address. The status follows these
 * steps, and paint() draws nothing while there is no picture.
 */
#include "components/network_image_item.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace {

// Cost unit: kilobytes of decoded pixels.
constexpr int kMemoryCacheKb = 64 * 1024;

int costOf(const QImage& image) {
    // QCache counts whole units, so a picture under 1 KB is charged 1 instead of 0: 10 x 10 pixels
    // at 4 bytes are 400 bytes, which would round down to nothing and escape the limit.
    return std::max<int>(1, image.sizeInBytes() / 1024);
}

}  // namespace

NetworkImageItem::NetworkImageItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

NetworkImageItem::~NetworkImageItem() {
    if (m_reply) {
        m_reply->abort();
    }
}

QCache<QUrl, QImage>& NetworkImageItem::memoryCache() {
    static QCache<QUrl, QImage> cache(kMemoryCacheKb);
    return cache;
}

void NetworkImageItem::setSource(const QUrl& source) {
    if (m_source == source) {
        return;
    }
    m_source = source;
    Q_EMIT sourceChanged();
    // During QML creation the load is left to componentComplete(), so the initial source is loaded
    // once.
    if (isComponentComplete()) {
        load();
    }
}

void NetworkImageItem::setRadius(qreal radius) {
    if (m_radius != radius) {
        m_radius = radius;
        Q_EMIT radiusChanged();
        update();
    }
}

void NetworkImageItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void NetworkImageItem::setStatus(Status status) {
    if (m_status != status) {
        m_status = status;
        Q_EMIT statusChanged();
    }
}

void NetworkImageItem::load() {
    if (m_reply) {
        m_reply->abort();
    }
    m_image = QImage();
    // This repaint also serves the memory-cache path, which has set m_image by the time the paint
    // runs. Without it the old picture would stay on screen after an error.
    update();
    if (m_source.isEmpty()) {
        setStatus(Status::Error);
        return;
    }
    if (const QImage* cached = memoryCache().object(m_source)) {
        // The cache owns the cached object and may delete it at a later insert, so the item keeps
        // its own QImage, which shares the pixels.
        m_image = *cached;
        setStatus(Status::Ready);
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* network = engine ? engine->networkAccessManager() : nullptr;
    if (!network || !m_source.isValid()) {
        setStatus(Status::Error);
        return;
    }
    setStatus(Status::Loading);
    QNetworkRequest request(m_source);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    m_reply = network->get(request);
    QNetworkReply* reply = m_reply.data();
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void NetworkImageItem::finish(QNetworkReply* reply) {
    // The reply is still emitting its signal here, so it must not be deleted directly.
    reply->deleteLater();
    // Only the reply held in m_reply may change the picture and the status.
    if (reply != m_reply) {
        return;
    }
    m_reply = nullptr;
    QImage image;
    if (reply->error() == QNetworkReply::NoError) {
        image.loadFromData(reply->readAll());
    }
    if (image.isNull()) {
        setStatus(Status::Error);
        return;
    }
    // The cache takes ownership and deletes a picture at once if it costs more than the whole
    // limit; m_image is a separate copy and still shows.
    memoryCache().insert(m_source, new QImage(image), costOf(image));
    m_image = image;
    setStatus(Status::Ready);
    update();
}

void NetworkImageItem::paint(QPainter* painter) {
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QRectF box(0, 0, width(), height());
    // Cover: scale to fill the box, centred, cutting what overflows.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // A 200 x 100 picture in a 50 x 50 box scales to 100 x 50 and starts at x = 25 - 50 = -25, so
    // 25 pixels are cut on each side.
    const QRectF target(box.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image);
}
