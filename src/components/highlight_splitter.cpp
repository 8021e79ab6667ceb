/*
 * Cuts a text into plain and matching stretches with one forward scan; the spans joined in order
 * give the text back unchanged. When `phone` is set, a digits-only query is first put into the
 * displayed phone shape, since the digits alone would not be found across brackets and dashes. The
 * QML entry point wraps the same spans in maps.
 */
#include "components/highlight_splitter.h"

#include <QVariantMap>

namespace {

bool digitsOnly(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

// "5551234567" becomes "(555) 123-4567" and "5551" becomes "(555) 1". "555" stays "(555" with the
// bracket open, so a half-typed number still matches the start of a full one.
QString phoneShapedQuery(const QString& query) {
    QString shaped = QStringLiteral("(") + query.left(3);
    if (query.size() > 3) {
        shaped += QStringLiteral(") ") + query.mid(3, 3);
    }
    if (query.size() > 6) {
        shaped += QStringLiteral("-") + query.mid(6, 4);
    }
    return shaped;
}

QList<HighlightSpan> splitHighlight(const QString& text, const QString& query, bool phone) {
    QList<HighlightSpan> spans;
    if (text.isEmpty()) {
        return spans;
    }
    if (query.isEmpty()) {
        spans.append({text, false});
        return spans;
    }
    const QString prepared = phone && digitsOnly(query) ? phoneShapedQuery(query) : query;
    // Case-insensitive search on the text itself keeps positions exact even where
    // lower-casing would change a character's length.
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(prepared, from, Qt::CaseInsensitive);
        if (at < 0) {
            break;
        }
        if (at > from) {
            spans.append({text.mid(from, at - from), false});
        }
        spans.append({text.mid(at, prepared.size()), true});
        // Continuing behind the whole match prevents overlap: "aa" in "aaa" gives "aa"
        // highlighted, then "a" plain. `prepared` is not empty here, so the loop moves forward.
        from = at + prepared.size();
    }
    if (from < text.size()) {
        spans.append({text.mid(from), false});
    }
    return spans;
}

QVariantList HighlightSplitter::spans(const QString& text, const QString& query, bool phone) {
    QVariantList out;
    for (const HighlightSpan& span : splitHighlight(text, query, phone)) {
        QString display = span.text;
        display.replace(QLatin1Char(' '), QChar(0x00A0));
        out.append(QVariantMap{{QStringLiteral("text"), span.text},
                               {QStringLiteral("display"), display},
                               {QStringLiteral("highlighted"), span.highlighted}});
    }
    return out;
}
