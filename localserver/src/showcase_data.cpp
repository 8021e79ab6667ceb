/*
 * Dresses a seeded store as a demo shop, using the showcase seed file compiled into the resources.
 * addTo reads that file once and hands each section to a helper, which edits the store's
 * collections in place through references. Relative day counts in the seed are turned into dates
 * around the given day, at fixed times in the shop's zone, and stored as UTC text. The helpers
 * expect the base seed to be loaded already, since they extend existing customers and bookings.
 */
#include "showcase_data.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>

#include "local_store.h"

namespace {

// A file that can't be opened or parsed gives a null document, whose object() and array() are
// empty, so callers need no check of their own.
QJsonDocument readSeed(const QString& name) {
    QFile file(QStringLiteral(":/localserver/seed/") + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll());
}

// The format keeps milliseconds and ends in Z, whatever zone the time was built in.
QString utcText(const QDateTime& t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// "…Days ago" / "…DaysAhead" keys become dates around today.
void addCustomers(LocalStore& store, const QJsonObject& extras, const QDate& today) {
    const QTimeZone zone = store.shopZone();
    QJsonArray& customers = store.collection(QStringLiteral("customers"));
    for (qsizetype i = 0; i < customers.size(); ++i) {
        QJsonObject customer = customers.at(i).toObject();
        // A customer without an entry gets an empty object here, so the loop below adds nothing.
        // Entries for unknown ids are never looked at.
        const QJsonObject extra =
            extras.value(customer.value(QStringLiteral("id")).toString()).toObject();
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            if (it.key() == QStringLiteral("lastVisitedDaysAgo")) {
                // With today at 10 May and a value of 3, this stores 7 May 15:30 shop time,
                // converted to UTC. The relative key itself isn't copied to the customer.
                customer.insert(
                    QStringLiteral("lastVisited"),
                    utcText(QDateTime(today.addDays(-it.value().toInt()), QTime(15, 30), zone)));
            } else if (it.key() == QStringLiteral("joinedDaysAgo")) {
                customer.insert(
                    QStringLiteral("joinedDate"),
                    utcText(QDateTime(today.addDays(-it.value().toInt()), QTime(11, 0), zone)));
            } else {
                // Other keys are copied as they are and overwrite a value the customer already
                // has.
                customer.insert(it.key(), it.value());
            }
        }
        // at() gave a copy, so the changed customer has to be written back.
        customers.replace(i, customer);
    }
}

// Every booking without a creation time was made some days before it starts.
void addCreationTimes(LocalStore& store, const QJsonObject& rule) {
    // Two days apply when the rule names no number.
    const int daysBefore = rule.value(QStringLiteral("daysBefore")).toInt(2);
    const QTime at =
        QTime::fromString(rule.value(QStringLiteral("at")).toString(), QStringLiteral("HH:mm"));
    const QTimeZone zone = store.shopZone();
    QJsonArray& appointments = store.collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        if (apt.contains(QStringLiteral("appointmentAppCreatedAt"))) {
            continue;
        }
        const QDateTime start =
            QDateTime::fromString(apt.value(QStringLiteral("fromDate")).toString(), Qt::ISODate);
        // Without a readable start there is no day to count back from, so the booking stays
        // without a creation time.
        if (!start.isValid()) {
            continue;
        }
        // The day is taken in the shop's zone before counting back. For a shop at UTC+2, a start
        // of 10 May 23:30 UTC falls on 11 May, so two days before is 9 May; counting in UTC would
        // give 8 May.
        const QDate day = start.toTimeZone(zone).date().addDays(-daysBefore);
        apt.insert(QStringLiteral("appointmentAppCreatedAt"), utcText(QDateTime(day, at, zone)));
        appointments.replace(i, apt);
    }
}

// Points earned and spent by the showcase's regulars, the newest last as the seed keeps them.
void addPointHistory(LocalStore& store, const QJsonArray& entries, const QDate& today) {
    const QTimeZone zone = store.shopZone();
    const QString shopId = store.shop().value(QStringLiteral("id")).toString();
    QJsonArray& history = store.collection(QStringLiteral("pointHistory"));
    for (const QJsonValue& v : entries) {
        QJsonObject entry = v.toObject();
        // take() also removes the relative key, so the stored entry holds just the timestamp
        // derived from it.
        const int daysAgo = entry.take(QStringLiteral("daysAgo")).toInt();
        entry.insert(QStringLiteral("tenant_id"), shopId);
        entry.insert(QStringLiteral("timestamp"),
                     utcText(QDateTime(today.addDays(-daysAgo), QTime(15, 20), zone)));
        // Entries go behind those already in the collection, in the order of the seed, which
        // therefore has to list the oldest first.
        history.append(entry);
    }
}

// Past bookings shown in the states the seed leaves out.
void setStatuses(LocalStore& store, const QJsonObject& statuses) {
    QJsonArray& appointments = store.collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < appointments.size(); ++i) {
        QJsonObject apt = appointments.at(i).toObject();
        const QJsonValue status =
            statuses.value(apt.value(QStringLiteral("appointmentId")).toString());
        // A booking not named in the section yields an undefined value, which is no string, and
        // keeps its status.
        if (status.isString()) {
            apt.insert(QStringLiteral("status"), status);
            appointments.replace(i, apt);
        }
    }
}

void addHolidays(LocalStore& store, const QJsonArray& holidays, const QDate& today) {
    const QTimeZone zone = store.shopZone();
    QJsonArray days;
    for (const QJsonValue& v : holidays) {
        QJsonObject day = v.toObject();
        const int ahead = day.take(QStringLiteral("daysAhead")).toInt();
        // A holiday is stored as the shop's midnight in UTC. At UTC+2, 12 May becomes 11 May
        // 22:00, so a reader must convert back to the shop's zone to get the right day.
        day.insert(QStringLiteral("date"),
                   utcText(QDateTime(today.addDays(ahead), QTime(0, 0), zone)));
        days.append(day);
    }
    QJsonObject& shop = store.shop();
    // The metadata is a copy: it is changed and put back whole, which keeps its other keys. An
    // earlier holidayHours list is replaced, not extended.
    QJsonObject metadata = shop.value(QStringLiteral("metadata")).toObject();
    metadata.insert(QStringLiteral("holidayHours"), days);
    shop.insert(QStringLiteral("metadata"), metadata);
}

// The notifications keep their spacing, the newest twenty minutes before late morning.
void placeNotifications(LocalStore& store, const QDate& today) {
    QJsonArray& all = store.collection(QStringLiteral("notifications"));
    // Notifications already in the store are kept and moved; the seed file is read just for an
    // empty collection.
    if (all.isEmpty()) {
        all = readSeed(QStringLiteral("notifications")).array();
    }
    qint64 newest = 0;
    for (const QJsonValue& v : all) {
        // The newest creation time is the reference point for the shift, so it must be known
        // before any entry is changed.
        newest = std::max(newest, v.toObject().value(QStringLiteral("createdAt")).toInteger());
    }
    const qint64 target = QDateTime(today, QTime(11, 10), store.shopZone()).toMSecsSinceEpoch();
    for (qsizetype i = 0; i < all.size(); ++i) {
        QJsonObject n = all.at(i).toObject();
        for (const QString& key : {QStringLiteral("createdAt"), QStringLiteral("updatedAt")}) {
            // Both times move by the same amount, target minus newest. With newest 5000 and target
            // 100000, an entry created at 2000 lands at 97000, still 3000 before the newest.
            n.insert(key, n.value(key).toInteger() - newest + target);
        }
        all.replace(i, n);
    }
}

}  // namespace

void showcase_data::addTo(LocalStore& store, const QDate& today) {
    // The document is read once for the sections below; a missing section comes out as an empty
    // object or array.
    const QJsonObject showcase = readSeed(QStringLiteral("showcase")).object();
    addCustomers(store, showcase.value(QStringLiteral("customers")).toObject(), today);
    addCreationTimes(store, showcase.value(QStringLiteral("bookingsCreated")).toObject());
    setStatuses(store, showcase.value(QStringLiteral("statuses")).toObject());
    addPointHistory(store, showcase.value(QStringLiteral("pointHistory")).toArray(), today);
    // Archived members are appended without a check for duplicates, as are the point history and
    // the settings record, so this function is meant to run once per store.
    QJsonArray& staff = store.collection(QStringLiteral("staff"));
    for (const QJsonValue& member : showcase.value(QStringLiteral("archivedStaff")).toArray()) {
        staff.append(member);
    }
    store.collection(QStringLiteral("tenantSettings"))
        .append(QJsonObject{{QStringLiteral("shopId"), store.shop().value(QStringLiteral("id"))},
                            {QStringLiteral("blacklist"),
                             QJsonObject{{QStringLiteral("backlistData"),
                                          showcase.value(QStringLiteral("blacklist"))}}}});
    addHolidays(store, showcase.value(QStringLiteral("holidays")).toArray(), today);
    placeNotifications(store, today);
}
