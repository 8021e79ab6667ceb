/*
 * Turns loosely typed values from QML into optionals. A script value is first unwrapped to a plain
 * variant, then its exact type decides the result; other types, strings included, give an empty
 * optional instead of being converted.
 */
#include "screens/create_appointment/widgets/picker_values.h"

#include <QJSValue>

#include "utils/date_time_utils.h"

namespace picker_values {

std::optional<QDateTime> dateOf(const QVariant& value) {
    QVariant v = value;
    if (v.metaType() == QMetaType::fromType<QJSValue>()) {
        v = v.value<QJSValue>().toVariant();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        const QDateTime date = v.toDateTime();
        return date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
    }
    if (v.typeId() == QMetaType::QDate) {
        const QDate date = v.toDate();
        // A bare date becomes the first moment of that day, which startOfDay() finds even where a
        // clock change skips midnight.
        return date.isValid() ? std::optional<QDateTime>(date.startOfDay()) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> numberOf(const QVariant& value) {
    QVariant v = value;
    if (v.metaType() == QMetaType::fromType<QJSValue>()) {
        v = v.value<QJSValue>().toVariant();
    }
    // A missing value ends in the default branch, so it stays distinct from a real 0.
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return v.toDouble();
        default:
            return std::nullopt;
    }
}

QDateTime now() {
    return DateTimeUtils::asWallClock(DateTimeUtils::shopNow());
}

}  // namespace picker_values
