/*
 * Adapts picker_rules to QML: loosely typed arguments are converted through picker_values, and
 * results go back as maps and plain values. timeEntries() and selectedIndex() each build the time
 * list anew, so an index fits a list only when both calls get the same step and date.
 */
#include "screens/create_appointment/widgets/picker_rules_qml.h"

#include "screens/create_appointment/widgets/picker_rules.h"
#include "screens/create_appointment/widgets/picker_values.h"

QVariantList PickerRules::timeEntries(double step, const QVariant& date) {
    QVariantList list;
    for (const picker_rules::TimeEntry& entry :
         picker_rules::timeEntriesFor(picker_values::dateOf(date), step)) {
        // An entry at the day's end has hour 24 and minute 0, so a receiver must not assume hours
        // from 0 to 23.
        list.append(QVariantMap{{QStringLiteral("text"), entry.text},
                                {QStringLiteral("hour"), entry.hour()},
                                {QStringLiteral("minute"), entry.minute()}});
    }
    return list;
}

int PickerRules::selectedIndex(double step, const QVariant& date, const QVariant& selected) {
    return picker_rules::selectedIndex(
        picker_rules::timeEntriesFor(picker_values::dateOf(date), step),
        picker_values::numberOf(selected));
}

QString PickerRules::dateButtonText(const QVariant& date) {
    return picker_rules::dateButtonText(picker_values::dateOf(date));
}

QVariantList PickerRules::monthCells(const QDateTime& date) {
    const int first = picker_rules::firstEnabledMonth(date, picker_values::now());
    QVariantList cells;
    for (int month = 1; month <= 12; ++month) {
        // The names are indexed from 0 and the months from 1, so month 1 reads index 0.
        cells.append(QVariantMap{{QStringLiteral("month"), month},
                                 {QStringLiteral("name"), picker_rules::monthNames()[month - 1]},
                                 {QStringLiteral("enabled"), month >= first},
                                 {QStringLiteral("selected"), month == date.date().month()}});
    }
    return cells;
}

QDateTime PickerRules::moveToMonth(const QDateTime& date, int month) {
    return picker_rules::moveToMonth(date, month);
}
