#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

// The still parts of a list row, painted as one picture: a filled avatar disc at the
// top-left corner with a bundled icon ("assets/icons/ic_x.svg") centred on it, and a
// one-pixel rule along the bottom edge from `ruleStart` to the right edge. One item in
// place of a rounded rectangle, an image and a line keeps long lists cheap to draw.
class RowAvatarDecoration : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal discSize READ discSize WRITE setDiscSize NOTIFY decorationChanged)
    Q_PROPERTY(QColor discColor READ discColor WRITE setDiscColor NOTIFY decorationChanged)
    Q_PROPERTY(QString asset READ asset WRITE setAsset NOTIFY decorationChanged)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY decorationChanged)
    Q_PROPERTY(QColor ruleColor READ ruleColor WRITE setRuleColor NOTIFY decorationChanged)
    Q_PROPERTY(qreal ruleStart READ ruleStart WRITE setRuleStart NOTIFY decorationChanged)
public:
    explicit RowAvatarDecoration(QQuickItem* parent = nullptr);

    qreal discSize() const { return m_discSize; }
    void setDiscSize(qreal size);
    QColor discColor() const { return m_discColor; }
    void setDiscColor(const QColor& color);
    QString asset() const { return m_asset; }
    void setAsset(const QString& asset);
    qreal iconSize() const { return m_iconSize; }
    void setIconSize(qreal size);
    QColor ruleColor() const { return m_ruleColor; }
    void setRuleColor(const QColor& color);
    qreal ruleStart() const { return m_ruleStart; }
    void setRuleStart(qreal x);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void decorationChanged();

private:
    void changed(bool iconChanged);

    qreal m_discSize = 40;
    QColor m_discColor = Qt::transparent;
    QString m_asset;
    qreal m_iconSize = 24;
    QColor m_ruleColor = Qt::transparent;
    qreal m_ruleStart = 0;
    QImage m_icon;  // the icon at the window's pixel ratio; drawn on first paint
    qreal m_iconRatio = 0;
};
