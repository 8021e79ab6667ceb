/*
 * Makes the display lines of an audit event, one factory per shape, and names their types. A
 * factory fills the members its shape uses and leaves the other optionals unset, which is how a
 * reader tells the shapes apart.
 */
#include "models/activity/activity_diff.h"

QString activityDiffTypeName(ActivityDiffType type) {
    switch (type) {
        case ActivityDiffType::added:
            return QStringLiteral("ActivityDiffType.added");
        case ActivityDiffType::removed:
            return QStringLiteral("ActivityDiffType.removed");
        case ActivityDiffType::changed:
            return QStringLiteral("ActivityDiffType.changed");
        case ActivityDiffType::info:
            return QStringLiteral("ActivityDiffType.info");
    }
    // Reached with a value outside the four members, such as one cast from an integer.
    return QString();
}

ActivityDiff ActivityDiff::labelled(ActivityDiffType type, const QString& label,
                                    const QString& value) {
    // The type is taken as given, so the caller must pass added or removed.
    ActivityDiff out;
    out.type = type;
    out.label = label;
    out.value = value;
    return out;
}

ActivityDiff ActivityDiff::infoLine(const QString& label) {
    ActivityDiff out;
    out.type = ActivityDiffType::info;
    out.label = label;
    return out;
}

ActivityDiff ActivityDiff::changedFields(const QList<ActivityDiffField>& fields) {
    ActivityDiff out;
    out.type = ActivityDiffType::changed;
    out.fields = fields;
    return out;
}
