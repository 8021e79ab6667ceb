#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

// One stretch of a text that shows a search query: plain or highlighted.
struct HighlightSpan {
    QString text;
    bool highlighted = false;
    bool operator==(const HighlightSpan&) const = default;
};

// The query in the shape of a displayed phone number when it is digits only:
// "(" + digits 1-3, then ") " + digits 4-6, then "-" + digits 7-10 (the rest dropped).
QString phoneShapedQuery(const QString& query);

// Splits the text around every occurrence of the query, left to right without overlap,
// ignoring case. An empty query gives the whole text as one plain span; an empty text
// gives no span.
QList<HighlightSpan> splitHighlight(const QString& text, const QString& query, bool phone);

// The splitter for QML: a list of {text, display, highlighted}; display is the text
// with its blanks as no-break spaces, so that a span keeps its edge blanks on screen.
class HighlightSplitter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantList spans(const QString& text, const QString& query, bool phone);
};
