#pragma once

#include <QList>
#include <QString>
#include <optional>

// The kind of one change line, in this order.
enum class ActivityDiffType { added, removed, changed, info };

// "ActivityDiffType." followed by the member's name.
QString activityDiffTypeName(ActivityDiffType type);

// One changed field of a change line.
struct ActivityDiffField {
    QString label;
    QString before;
    QString after;

    friend bool operator==(const ActivityDiffField&, const ActivityDiffField&) = default;
};

// One display line of an audit event. Its shape follows its type:
// - item line (added / removed, no label): productName, productTime, providerName;
// - labelled line (added / removed): label and value;
// - info line: label only;
// - change line: one or more fields.
struct ActivityDiff {
    ActivityDiffType type = ActivityDiffType::info;
    std::optional<QString> productName;
    std::optional<qint64> productTime;  // minutes
    std::optional<QString> providerName;
    std::optional<QString> label;
    std::optional<QString> value;
    std::optional<QList<ActivityDiffField>> fields;

    static ActivityDiff labelled(ActivityDiffType type, const QString& label, const QString& value);
    static ActivityDiff infoLine(const QString& label);
    static ActivityDiff changedFields(const QList<ActivityDiffField>& fields);

    friend bool operator==(const ActivityDiff&, const ActivityDiff&) = default;
};

// The fixed info lines.
namespace activity_info {
inline const QString kBookingHoursUpdated = QStringLiteral("Booking hours updated");
inline const QString kPasswordChanged = QStringLiteral("Password changed");
inline const QString kPasscodeChanged = QStringLiteral("Passcode changed");
}  // namespace activity_info
