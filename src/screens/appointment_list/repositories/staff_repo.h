#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "models/staff/staff_model.h"
#include "models/working_hour/staff_working_hour_model.h"

// The one store of the chosen shop's staff as the calendar sees them: the staff list,
// a signed-in member's own record, who works on a day, and working hours loaded in
// month pieces and merged into the records. One instance for the whole run.
class StaffRepo : public QObject {
    Q_OBJECT
public:
    static StaffRepo& ins();

    // The shop's staff from the start-up cache, else the service (members with a
    // status are dropped); the previous list on failure.
    QCoro::Task<QList<StaffModel>> getStaffs();
    // The signed-in member's own record as the whole list; writes "staffId".
    QCoro::Task<QList<StaffModel>> getStaffsOfStaffMode();
    // The members working on the day (lanes always); empty on an offline holiday.
    // Cached for one day and staff count.
    QList<StaffModel> getStaffInDay(const QDateTime& day);
    // Requests the hours of every day from start to end (both the selected day when
    // one is absent), one request per month, merges them into `currentStaffs()` and
    // keeps the result as the list.
    QCoro::Task<QList<StaffModel>> getWorkingHour(std::optional<QDateTime> start,
                                                  std::optional<QDateTime> end,
                                                  std::optional<QString> staffId,
                                                  std::function<QList<StaffModel>()> currentStaffs);
    // True when every day of the range is loaded or being loaded.
    bool isWhLoadedForRange(const QDateTime& start, const QDateTime& end) const;
    void resetWhTracking();
    // Drops the kept staff list of the chosen shop; the next getStaffs asks the server.
    void forgetStaffs();
    void updateAppointmentStaff(QList<StaffModel> staffs);
    void clearCache();

    const QList<StaffModel>& staffs() const { return m_staffs; }
    bool isDayLoaded(const QString& dayKey) const { return m_loadedWhDays.contains(dayKey); }
    bool isDayInFlight(const QString& dayKey) const { return m_inFlightWhDays.contains(dayKey); }

    // "yyyy-M-d-<count>": the key of the one-entry day cache.
    static QString dayCacheKeyFor(const QDate& day, qsizetype staffCount);
    static bool isAnyoneId(const std::optional<QString>& id);
    // The shop day of a working-hour or holiday date; none when absent or empty.
    static std::optional<QDate> shopDayOf(const std::optional<QString>& text);

private:
    StaffRepo();
    QCoro::Task<std::optional<QList<StaffWorkingHourModel>>> fetchPiece(QDate first, QDate last,
                                                                        QStringList providerIds);

    QList<StaffModel> m_staffs;
    std::optional<QString> m_dayCacheKey;
    std::optional<QList<StaffModel>> m_dayCacheStaffs;
    QSet<QString> m_loadedWhDays;
    QSet<QString> m_inFlightWhDays;
};
