#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "models/appointment/appointment_model.h"
#include "models/service/service_model.h"

// What a new booking's save sent, kept while its outcome is unknown (a time-out, a dropped
// connection or a server error after which the server may have stored it), so that the
// day's bookings can be searched for it before it is sent again.
struct SentBooking {
    struct Line {
        QString productId;
        QStringList staffIds;  // every id the line's staff member is known by
    };

    QString customerId;
    QDateTime start;  // the instant sent
    QList<Line> lines;
    QDateTime firstTry;  // when it was first sent (the server's clock stamps the record)

    static SentBooking of(const std::optional<QString>& customerId, const QDateTime& start,
                          const QList<ServiceModel>& services, const QDateTime& firstTry);

    // The records of the stored booking that matches it among a day's records (one per
    // booked service): the same customer, start and services with their staff, created
    // since the first try. None when no booking matches.
    std::optional<QList<AppointmentModel>> findIn(const QList<AppointmentModel>& day) const;
};
