#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <memory>

#include "local_store.h"
#include "models/appointment/appointment_model.h"
#include "screens/appointment_list/cubits/appointment_list_cubit.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/appointment_list/repositories/staff_repo.h"
#include "support/backend_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"

// An appointment item from a few fields; times are UTC texts of 2030 (shop zone
// America/Chicago puts 15:00Z at 09:00 the same day).
inline AppointmentModel item(const QString& id, const QString& group, const QString& provider,
                             const QString& from, const QString& to,
                             const QJsonObject& extraMeta = {}) {
    QJsonObject meta{{"isMain", true}, {"providerId", provider}, {"customerId", "cust-" + group}};
    for (auto it = extraMeta.begin(); it != extraMeta.end(); ++it) {
        meta.insert(it.key(), it.value());
    }
    QJsonObject o{{"id", id},        {"providerId", provider}, {"fromDate", from},
                  {"toDate", to},    {"status", "CONFIRMED"},  {"customerId", "cust-" + group},
                  {"metadata", meta}};
    if (!group.isEmpty()) {
        o.insert("appointmentId", group);
    }
    return AppointmentModel::fromJson(o);
}

inline QStringList idsOf(const QList<AppointmentModel>& list) {
    QStringList out;
    for (const AppointmentModel& a : list) {
        out.append(a.id.value_or(QStringLiteral("?")));
    }
    return out;
}

// The calendar's holder on the stand-in's demo shop, signed in as its owner.
class CalendarFixture : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // A Wednesday, when the whole demo team works, whatever day the tests run on.
        const QDate day(2030, 6, 5);
        const QTimeZone chicago("America/Chicago");
        AppClock::setSource(
            [day, chicago] { return QDateTime(day, QTime(8, 0), chicago).toLocalTime(); });
        m_server->store().collection(QStringLiteral("appointments")) =
            LocalStore::demo(day).collection(QStringLiteral("appointments"));
        prefs()->setString(QStringLiteral("shopId"), QStringLiteral("shop-demo-1"));
        StaffRepo::ins().clearCache();
        m_day = std::make_unique<DayOfCalendarCubit>();
    }
    void TearDown() override {
        if (m_cubit) {
            m_cubit->close();
            m_cubit.reset();
        }
        StaffRepo::ins().clearCache();
        AppClock::setSource({});
        BackendFixture::TearDown();
    }
    AppointmentListCubit& start(CalendarEnv env = {}) {
        if (!env.isStaffSide) {
            env.isStaffSide = [] { return false; };
        }
        m_cubit = std::make_unique<AppointmentListCubit>(m_day.get(), env);
        EXPECT_TRUE(waitUntil([this] {
            return !m_cubit->state().isInitializing && m_cubit->state().loadedMonthAnchor;
        }));
        return *m_cubit;
    }
    // Waits until the holder has published nothing for a while: the loads that follow the
    // first month (working hours, neighbouring days) have all answered.
    void settle(int quietMs = 250) {
        int emits = 0;
        const QMetaObject::Connection counting =
            QObject::connect(m_cubit.get(), &BaseCubit::stateChanged, [&emits] { ++emits; });
        for (int round = 0; round < 40; ++round) {
            const int before = emits;
            spinFor(quietMs);
            if (emits == before) {
                break;
            }
        }
        QObject::disconnect(counting);
    }
    int requestsTo(const QString& pathEnd) const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.path.endsWith(pathEnd) ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<DayOfCalendarCubit> m_day;
    std::unique_ptr<AppointmentListCubit> m_cubit;
};
