#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "models/activity/activity_diff.h"

// One drawn row of an audit event's change lines: its text, colour and icon.
struct ActivityDiffRow {
    QString text;
    QColor color;
    QString icon;  // bundled asset path

    friend bool operator==(const ActivityDiffRow&, const ActivityDiffRow&) = default;
};

// The rows of the lines in order: one per added, removed or info line, one per field of
// a change line.
QList<ActivityDiffRow> activityDiffRows(const QList<ActivityDiff>& diffs);

// The row logic for ActivityDiffView: rows(diffs) gives a list of {text, color, icon}
// for a QList<ActivityDiff> (or a list of single ActivityDiff values).
class ActivityDiffRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE static QVariantList rows(const QVariant& diffs);
};
