#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Where long text is cut behind its "...more" link.
namespace read_more {

enum class TrimMode { Length, Line };

struct Cut {
    QString text;       // the text to show
    bool link = false;  // whether the link follows it
    bool operator==(const Cut&) const = default;
};

// Length mode: longer than trimLength characters shows the first trimLength characters
// while collapsed (the whole text while expanded) and the link; otherwise the whole text.
Cut byLength(const QString& text, int trimLength, bool collapsed);

// Line mode: when the text needs more than trimLines lines at this width, the collapsed
// text ends where the link fits at the end of the last line (or, when the link is as
// wide as the line, at the last line's start, with a line separator before the link).
Cut byLines(const QString& text, const QFont& font, const QString& link, const QFont& linkFont,
            qreal width, int trimLines, bool collapsed);

}  // namespace read_more

// The layout for QML: {text, link} where link is the link text to show or empty.
class ReadMoreLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantMap layout(const QString& text, bool collapsed, bool lineMode,
                                          int trimLength, int trimLines, const QFont& font,
                                          const QFont& linkFont, const QString& collapsedLink,
                                          const QString& expandedLink, qreal width);
};
