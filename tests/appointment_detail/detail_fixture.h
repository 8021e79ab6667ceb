#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

#include "models/appointment/appointment_model.h"
#include "routes/app_navigator.h"
#include "support/booking_fixture.h"

// The stand-in back end with the booking fixture's toasts and clock, an application
// navigator (no view), and helpers that read and seed appointment groups.
class DetailFixture : public BookingFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The group as the detail's full read completes it.
    AppointmentModel readGroup(const QString& groupId);
    // Adds a group of items (the first is the main one) for the customer, `daysAgo` days
    // before today, each item 30 minutes after the one before; returns the group id.
    QString seedGroup(const QString& customerId, int daysAgo, const QStringList& services,
                      const QString& status = QStringLiteral("CONFIRMED"));
    QList<LocalRequest> statusPuts(const QString& groupId) const;

    std::unique_ptr<AppNavigator> m_navigator;
    int m_seeded = 0;
};
