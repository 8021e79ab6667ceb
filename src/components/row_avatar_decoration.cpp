/*
 * Paints a list row's rule, disc and icon in that order. The setters pass through changed(), which
 * notifies and schedules a repaint. The rendered icon is kept between paints and made again only
 * after a change of asset, icon size or pixel ratio.
 */
#include "components/row_avatar_decoration.h"

#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "components/asset_image_provider.h"

RowAvatarDecoration::RowAvatarDecoration(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RowAvatarDecoration::changed(bool iconChanged) {
    // An empty m_icon makes the next paint render it again. Colour, disc and rule changes keep it,
    // so they cost only the repaint.
    if (iconChanged) {
        m_icon = QImage();
    }
    Q_EMIT decorationChanged();
    update();
}

void RowAvatarDecoration::setDiscSize(qreal size) {
    if (m_discSize != size) {
        m_discSize = size;
        changed(false);
    }
}

void RowAvatarDecoration::setDiscColor(const QColor& color) {
    if (m_discColor != color) {
        m_discColor = color;
        changed(false);
    }
}

void RowAvatarDecoration::setAsset(const QString& asset) {
    if (m_asset != asset) {
        m_asset = asset;
        changed(true);
    }
}

void RowAvatarDecoration::setIconSize(qreal size) {
    if (m_iconSize != size) {
        m_iconSize = size;
        changed(true);
    }
}

void RowAvatarDecoration::setRuleColor(const QColor& color) {
    if (m_ruleColor != color) {
        m_ruleColor = color;
        changed(false);
    }
}

void RowAvatarDecoration::setRuleStart(qreal x) {
    if (m_ruleStart != x) {
        m_ruleStart = x;
        changed(false);
    }
}

void RowAvatarDecoration::paint(QPainter* painter) {
    // The rule comes before the early returns below, so a row without a disc or an icon still has
    // it. A fully transparent colour turns it off.
    if (m_ruleColor.alpha() > 0 && width() > m_ruleStart) {
        painter->fillRect(QRectF(m_ruleStart, height() - 1, width() - m_ruleStart, 1), m_ruleColor);
    }
    if (m_discSize <= 0) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_discColor);
    const qreal radius = m_discSize / 2;
    painter->drawRoundedRect(QRectF(0, 0, m_discSize, m_discSize), radius, radius);
    if (m_asset.isEmpty() || m_iconSize <= 0) {
        return;
    }
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The ratio can change while the item lives, for example when its window moves to another
    // screen; an icon rendered for the old ratio would then look blurred or be needlessly large.
    if (m_icon.isNull() || m_iconRatio != ratio) {
        // The same picture an image of the asset at this height shows.
        AssetImageProvider provider;
        // An icon size of 24 at ratio 1.5 asks for 36 pixels. The lower bound keeps a tiny size
        // from rounding to a height of 0.
        const int pixels = std::max(1, int(std::lround(m_iconSize * ratio)));
        m_icon = provider.requestImage(m_asset, nullptr, QSize(0, pixels));
        m_iconRatio = ratio;
    }
    // A disc of 40 with an icon of 24 gives an inset of 8 on each side. An icon larger than the
    // disc gets a negative inset and stays centred.
    const qreal inset = (m_discSize - m_iconSize) / 2;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(inset, inset, m_iconSize, m_iconSize), m_icon);
}
