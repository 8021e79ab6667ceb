#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "models/appointment/appointment_model.h"

// What one appointment or blocked-time card shows, decided once per card.
struct AppointmentCard {
    bool blocked = false;
    bool noShow = false;
    // Upper-cased service names: the item's own, then each included item's.
    QStringList serviceRows;
    // "Blocked time", or the customer's name with its "(i/n) " prefix.
    QString customerText;
    // "*Note: ..." or empty.
    QString noteText;
    // "hh:mm am - hh:mm pm"; empty when the card is under 16 minutes (no time row).
    QString timeText;
    // "Anyone" or "Requested" over 15 minutes, else empty.
    QString chip;
    // The provider's name in upper case; only the agenda's rows show it.
    QString providerText;
    QColor stripColor;
    QColor bodyColor;
    // Grid height: |duration| / 15 x 25.
    double gridHeight = 0;

    static AppointmentCard of(const AppointmentModel& apt,
                              const QList<AppointmentModel>& customerAppointments);
    // The same with the colour preference already read (true: colours by customer), for
    // callers that draw many cards at once.
    static AppointmentCard of(const AppointmentModel& apt,
                              const QList<AppointmentModel>& customerAppointments,
                              bool coloursByCustomer);
    // The stored colour preference: colours by customer unless "Default" was chosen.
    static bool coloursByCustomer();
    // Top of a card in the day grid: (minutes since 06:00) x 5/3 - 1.
    static double gridTop(const QDateTime& shopStart);
    // Height of a card in the day grid (the look's gridHeight), without making the look.
    static double gridHeightOf(const AppointmentModel& apt);
    // What assistive technology reads for the card: the service rows (not for blocked
    // time), the customer, the time and the chip, as the day grid's card items read.
    QString spokenName() const;

    // The look as the card list models hand it to the views: roles numbered from a
    // model's first look role, in this order.
    enum LookRole {
        StripColorRole,
        BodyColorRole,
        ServiceTextRole,
        CustomerTextRole,
        NoteTextRole,
        TimeTextRole,
        ChipRole,
        NoShowRole,
        BlockedRole,
        ProviderTextRole,
        LookRoleCount
    };
    QVariant lookValue(int lookRole) const;
    // The views' names of the look roles, numbered from `first`.
    static QHash<int, QByteArray> lookRoleNames(int first);
};
