#pragma once

// The demo shop on a busy day, shared by the benchmarks that load it: twelve members
// with 300 bookings each on one Wednesday, served by the stand-in back end.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include "local_store.h"
#include "routes/scheduling_support.h"

namespace bench {

constexpr int kBusyColumns = 12;
constexpr int kBusyPerColumn = 300;
inline const QDate kBusyDay(2030, 6, 5);  // a Wednesday

// The demo shop with twelve members ("bench-user-0" ...) and 300 bookings each on the day.
inline LocalStore busyStore() {
    LocalStore store = LocalStore::demo(kBusyDay);
    const QJsonObject member = store.collection(QStringLiteral("staff")).at(2).toObject();
    QJsonObject apt;
    for (const QJsonValue& v : store.collection(QStringLiteral("appointments"))) {
        if (v.toObject().value(QStringLiteral("id")) == QStringLiteral("apt-37")) {
            apt = v.toObject();
        }
    }
    QJsonArray staff;
    QJsonArray apts;
    const QTimeZone zone("America/Chicago");
    for (int c = 0; c < kBusyColumns; ++c) {
        QJsonObject m = member;
        const QString userId = QStringLiteral("bench-user-%1").arg(c);
        m.insert(QStringLiteral("id"), QStringLiteral("bench-staff-%1").arg(c));
        m.insert(QStringLiteral("userId"), userId);
        m.insert(QStringLiteral("firstName"), QStringLiteral("Member %1").arg(c + 1));
        m.insert(QStringLiteral("order"), c);
        staff.append(m);
        for (int k = 0; k < kBusyPerColumn; ++k) {
            // 45 minutes each, in 24 overlap groups of twelve or thirteen from 06:00 to
            // midnight, one after the other: every card is drawn, a few pixels wide.
            const int startMinute = 6 * 60 + (k % 24) * 45;
            const QDateTime from(kBusyDay, QTime(0, 0), zone);
            const QDateTime start = from.addSecs(qint64(startMinute) * 60);
            QJsonObject a = apt;
            const QString id = QStringLiteral("bench-%1-%2").arg(c).arg(k);
            a.insert(QStringLiteral("id"), id);
            a.insert(QStringLiteral("appointmentId"), QStringLiteral("grp-") + id);
            a.insert(QStringLiteral("providerId"), userId);
            a.insert(QStringLiteral("fromDate"), scheduling::wireTime(start, zone));
            a.insert(QStringLiteral("toDate"), scheduling::wireTime(start.addSecs(45 * 60), zone));
            a.insert(QStringLiteral("customerId"), QStringLiteral("bench-cust-%1").arg(k));
            QJsonObject meta = a.value(QStringLiteral("metadata")).toObject();
            meta.insert(QStringLiteral("providerId"), userId);
            meta.insert(QStringLiteral("providerName"), m.value(QStringLiteral("firstName")));
            meta.insert(QStringLiteral("customerId"), QStringLiteral("bench-cust-%1").arg(k));
            meta.insert(QStringLiteral("customerName"), QStringLiteral("Customer %1").arg(k));
            a.insert(QStringLiteral("metadata"), meta);
            apts.append(a);
        }
    }
    store.collection(QStringLiteral("staff")) = staff;
    store.collection(QStringLiteral("appointments")) = apts;
    return store;
}

}  // namespace bench
