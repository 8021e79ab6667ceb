#include "components/highlight_label.h"

#include <QPainter>
#include <QTextCharFormat>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace {

// The family and weight of the application's regular text style.
const QString kFamily = QStringLiteral("Poppins");

}  // namespace

HighlightLabel::HighlightLabel(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
}

void HighlightLabel::setText(const QString& text) {
    if (m_text != text) {
        m_text = text;
        relayout();
        Q_EMIT textChanged();
    }
}

void HighlightLabel::setQuery(const QString& query) {
    if (m_query != query) {
        m_query = query;
        relayout();
        Q_EMIT queryChanged();
    }
}

void HighlightLabel::setPhone(bool phone) {
    if (m_phone != phone) {
        m_phone = phone;
        relayout();
        Q_EMIT phoneChanged();
    }
}

void HighlightLabel::setFontSize(qreal size) {
    if (m_fontSize != size) {
        m_fontSize = size;
        relayout();
        Q_EMIT fontSizeChanged();
    }
}

void HighlightLabel::setColor(const QColor& color) {
    if (m_color != color) {
        m_color = color;
        relayout();
        Q_EMIT colorChanged();
    }
}

QFont HighlightLabel::baseFont() const {
    QFont font(kFamily);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    return font;
}

QVariantList HighlightLabel::spanList() const {
    QVariantList out;
    out.reserve(m_spans.size());
    for (const HighlightSpan& span : m_spans) {
        out.append(QVariantMap{{QStringLiteral("text"), span.text},
                               {QStringLiteral("highlighted"), span.highlighted}});
    }
    return out;
}

bool HighlightLabel::highlighted() const {
    return std::any_of(m_spans.cbegin(), m_spans.cend(),
                       [](const HighlightSpan& s) { return s.highlighted; });
}

void HighlightLabel::componentComplete() {
    QQuickPaintedItem::componentComplete();
    relayout();
}

void HighlightLabel::relayout() {
    if (!isComponentComplete()) {
        return;
    }
    m_spans = splitHighlight(m_text, m_query, m_phone);
    const bool anyHighlighted = highlighted();
    const QFont font = baseFont();
    QList<QTextLayout::FormatRange> formats;
    QString shown = m_text;
    if (anyHighlighted) {
        // With a match the rest of the text keeps the label's colour; the blanks are no-break
        // spaces, whose advance differs a little in our fonts, as the line has always shown them.
        shown.replace(QLatin1Char(' '), QChar(0x00A0));
        QTextCharFormat plain;
        plain.setForeground(m_color);
        plain.setFont(font);
        QTextCharFormat marked;
        marked.setForeground(QColor::fromRgba(kHighlightColor));
        QFont big = font;
        big.setPixelSize(kHighlightPixelSize);
        marked.setFont(big);
        formats.reserve(m_spans.size());
        int start = 0;
        for (const HighlightSpan& span : m_spans) {
            const int length = int(span.text.size());
            formats.append({start, length, span.highlighted ? marked : plain});
            start += length;
        }
    }
    m_layout.clearLayout();
    m_layout.setText(shown);
    m_layout.setFont(font);
    m_layout.setFormats(formats);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) {
        // A highlighted line is as tall as a rich-text line (leading included); a plain
        // one as a plain text's.
        line.setLeadingIncluded(anyHighlighted);
        line.setLineWidth(std::numeric_limits<qreal>::max() / 4);
        line.setPosition(QPointF(0, 0));
    }
    m_layout.endLayout();
    // An empty text keeps the height of one line, as a text item does.
    const QFontMetricsF metrics(font);
    const qreal width = line.isValid() ? line.naturalTextWidth() : 0;
    const qreal height = line.isValid() ? line.height() : metrics.height();
    setImplicitSize(width, height);
    update();
    Q_EMIT layoutChanged();
}

void HighlightLabel::paint(QPainter* painter) {
    // Without a match there are no formats: the whole line is in the label's colour.
    painter->setPen(m_color);
    m_layout.draw(painter, QPointF(0, 0));
}
