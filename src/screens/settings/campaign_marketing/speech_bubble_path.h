#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

// The outline of the message preview's speech bubble over a box of w x h: a rounded
// rectangle with a tail at the lower left, corners as quadratic curves.
struct BubbleSegment {
    enum Kind { Move, Line, Quad };
    Kind kind = Line;
    QPointF control;  // Quad only
    QPointF to;
};

QList<BubbleSegment> speechBubblePath(qreal w, qreal h);
// The same path as SVG path data.
QString speechBubbleSvg(qreal w, qreal h);

class SpeechBubblePath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QString svg(qreal w, qreal h) { return speechBubbleSvg(w, h); }
};
