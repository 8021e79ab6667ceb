/*
 * Converts a repeat rule to its name, unit word and length in days, and reads a rule back from
 * text. Daily is the fallback: in each switch it breaks out to the final return, which also serves
 * a value outside the enum.
 */
#include "screens/settings/staff_member/cubits/time_off/repeat_type.h"

QString repeatTypeName(RepeatType type) {
    switch (type) {
        case RepeatType::weekly:
            return QStringLiteral("WEEKLY");
        case RepeatType::monthly:
            return QStringLiteral("MONTHLY");
        case RepeatType::daily:
            break;
    }
    return QStringLiteral("DAILY");
}

// The match is exact, including case, so "weekly" gives daily.
RepeatType repeatTypeFromText(const std::optional<QString>& text) {
    if (text == QStringLiteral("WEEKLY")) {
        return RepeatType::weekly;
    }
    if (text == QStringLiteral("MONTHLY")) {
        return RepeatType::monthly;
    }
    return RepeatType::daily;
}

QString repeatUnit(RepeatType type) {
    switch (type) {
        case RepeatType::weekly:
            return QStringLiteral("Week");
        case RepeatType::monthly:
            return QStringLiteral("Month");
        case RepeatType::daily:
            break;
    }
    return QStringLiteral("Day");
}

int repeatStepDays(RepeatType type) {
    switch (type) {
        case RepeatType::weekly:
            return 7;
        case RepeatType::monthly:
            // A month is a fixed 30 days, not a calendar month: one step from 1 January ends on 31
            // January.
            return 30;
        case RepeatType::daily:
            break;
    }
    return 1;
}

QString repeatText(const std::optional<int>& interval, const std::optional<QString>& type) {
    if (!interval || !type) {
        return QStringLiteral("No repeat");
    }
    QString unit = repeatUnit(repeatTypeFromText(type));
    // Only counts above 1 take the plural. An unknown type reads as daily, so interval 2 then
    // gives "Every 2 Days".
    if (*interval > 1) {
        unit += QLatin1Char('s');
    }
    return QStringLiteral("Every %1 %2").arg(*interval).arg(unit);
}
