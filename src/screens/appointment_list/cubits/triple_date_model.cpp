/*
 * Day lookup, text form, hash and column names for a page of three days.
 */
#include "screens/appointment_list/cubits/triple_date_model.h"

#include "utils/date_time_utils.h"

bool TripleDateModel::isContains(const QDateTime& date) const {
    return DateTimeUtils::isSameDate(date, yesterday) || DateTimeUtils::isSameDate(date, today) ||
           DateTimeUtils::isSameDate(date, tomorrow);
}

QString TripleDateModel::toString() const {
    return QStringLiteral("TripleDateModel{yesterday: ") + yesterday.toString(Qt::ISODate) +
           QStringLiteral(", today: ") + today.toString(Qt::ISODate) +
           QStringLiteral(", tomorrow: ") + tomorrow.toString(Qt::ISODate) + QStringLiteral("}");
}

// Uses the same three fields as operator==, so equal pages hash alike. XOR ignores order, so
// swapped days collide, which a hash table tolerates.
size_t qHash(const TripleDateModel& m, size_t seed) {
    return qHash(m.yesterday, seed) ^ qHash(m.today, seed) ^ qHash(m.tomorrow, seed);
}

QString tripleDateStaffIdName(TripleDateStaffId id) {
    switch (id) {
        case TripleDateStaffId::staffIdYesterday:
            return QStringLiteral("staffIdYesterday");
        case TripleDateStaffId::staffIdToday:
            return QStringLiteral("staffIdToday");
        case TripleDateStaffId::staffIdTomorrow:
            return QStringLiteral("staffIdTomorrow");
    }
    // Reached just for a value outside the enumerators, such as a cast integer.
    return {};
}
