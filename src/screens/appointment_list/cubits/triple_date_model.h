#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// One page of the staff side's three-day pager: three consecutive days.
struct TripleDateModel {
    QDateTime yesterday;
    QDateTime today;
    QDateTime tomorrow;

    // Whether the date falls on the calendar day of one of the three.
    bool isContains(const QDateTime& date) const;
    QString toString() const;

    friend bool operator==(const TripleDateModel&, const TripleDateModel&) = default;
};
size_t qHash(const TripleDateModel& m, size_t seed = 0);

// The column ids of the three day columns.
enum class TripleDateStaffId { staffIdYesterday, staffIdToday, staffIdTomorrow };
QString tripleDateStaffIdName(TripleDateStaffId id);
