#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QVariantList>

#include "components/highlight_splitter.h"
#include "components/theme/theme.h"

// One line of text with every occurrence of a search query drawn in blue at 14 px,
// laid out and painted in C++ (one text layout, no document). The rest of the text is in
// `color`, with or without a query, so a secondary line keeps its shade while a search
// runs. Its implicit size is the line's; a narrower width clips the line at the right edge.
class HighlightLabel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The shown stretches, [{text, highlighted}], left to right.
    Q_PROPERTY(QVariantList spans READ spanList NOTIFY layoutChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY layoutChanged)
public:
    static constexpr QRgb kHighlightColor = theme::rgb::accentStrong;
    static constexpr int kHighlightPixelSize = 14;

    explicit HighlightLabel(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool phone() const { return m_phone; }
    void setPhone(bool phone);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    const QList<HighlightSpan>& spans() const { return m_spans; }
    QVariantList spanList() const;
    bool highlighted() const;
    // The character formats of the laid-out line: one per stretch.
    QList<QTextLayout::FormatRange> formats() const { return m_layout.formats(); }
    // The font of the plain stretches.
    QFont baseFont() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void queryChanged();
    void phoneChanged();
    void fontSizeChanged();
    void colorChanged();
    void layoutChanged();

protected:
    void componentComplete() override;

private:
    void relayout();

    QString m_text;
    QString m_query;
    bool m_phone = false;
    qreal m_fontSize = 14;
    QColor m_color = Qt::black;
    QList<HighlightSpan> m_spans;
    QTextLayout m_layout;
};
