#pragma once

#include <QDateTime>
#include <QMap>
#include <QRgb>
#include <QStringList>
#include <memory>

#include "models/appointment/appointment_codecs.h"
#include "models/appointment/calendar_color.h"
#include "models/appointment/metadata_model.h"
#include "models/base/field_table.h"

struct CustomerModel;
struct ServiceModel;

// One appointment item, appointment group (its `items`) or blocked time ("BLOCKED").
#define APPOINTMENT_MODEL_FIELDS(F)                                   \
    F(Text, id, "id", Null)                                           \
    F(Text, appointmentId, "appointmentId", Null)                     \
    F(Text, appointmentSource, "appointmentSource", Null)             \
    F(Text, appointmentAppCreatedAt, "appointmentAppCreatedAt", Null) \
    F(Text, fromDate, "fromDate", Null)                               \
    F(Text, toDate, "toDate", Null)                                   \
    F(Text, providerId, "providerId", Null)                           \
    F(Text, providerName, "providerName", Null)                       \
    F(Text, customerId, "customerId", Null)                           \
    F(Text, title, "title", Null)                                     \
    F(Text, note, "note", Null)                                       \
    F(Text, type, "type", Null)                                       \
    F(SharedRecordOf<MetadataModel>, metadata, "metadata", Null)      \
    F(Bool, reminderEmail, "reminderEmail", Null)                     \
    F(Bool, reminderSMS, "reminderSMS", Null)                         \
    F(Bool, isReminderEmail, "isReminderEmail", Null)                 \
    F(Bool, isReminderSMS, "isReminderSMS", Null)                     \
    F(Status, status, "status", Null)                                 \
    F(Text, order, "order", Null)                                     \
    F(AppointmentList, items, "items", Null)

struct AppointmentModel {
    APPOINTMENT_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)
    // False after a read; the calendar marks the copies it keeps from the day search.
    bool isLite = false;

    PLUMEO_OUT_OF_LINE_VALUE(AppointmentModel)

    static AppointmentModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    // A copy with the changes that `edit` makes; its caches start empty.
    template <typename Edit>
    AppointmentModel copyWith(Edit&& edit) const {
        AppointmentModel copy = *this;
        copy.m_caches.reset();
        static_cast<Edit&&>(edit)(copy);
        return copy;
    }

    // Whole minutes from start to end, plus (unless notIncludedItem) each included
    // item's own minutes when they are 1 or more. A record whose own dates cannot be
    // read counts 0 minutes (logged once per text), so callers can skip its card.
    int getDuration(bool notIncludedItem = false) const;
    bool isAptLessThan15Minute() const { return getDuration() < 16; }
    // Whether both own dates are readable.
    bool hasValidDates() const { return fDate().has_value() && tDate().has_value(); }

    // The start and end read leniently; none when unset or unreadable.
    std::optional<QDateTime> fDate() const;
    std::optional<QDateTime> tDate() const;
    // The start plus the duration with extras.
    std::optional<QDateTime> tIncludeDate() const;
    // The start in the shop's zone at minute precision, and the end with extras.
    std::optional<QDateTime> tzFDate() const;
    std::optional<QDateTime> tzTIncludeDate() const;
    // "EEE, MMM dd yyyy, hh:mm a - hh:mm a" in the shop's zone; empty without dates.
    QString time() const;
    // The latest end text among this item and its extras.
    std::optional<QString> endDateIncludeExtra() const;

    // The customer named by the metadata; none without metadata.
    std::optional<CustomerModel> customer() const;
    // This record followed by its included items.
    QList<AppointmentModel> allAptInclude() const;
    // This record's id and the ids of its included items (unset ids left out).
    QStringList serviceIds() const;
    // {"staffId", "serviceId"} when both are non-empty.
    std::optional<QMap<QString, QString>> staffIdServiceId() const;
    QList<QMap<QString, QString>> staffIdServiceIds() const;

    // The next status of the quick status action.
    BookingStatus statusNext() const;
    // The customer's palette pair.
    CalendarColor aptColor() const;
    // Card colours: by customer unless the preference "defaultAppointmentColor" is false,
    // then by status.
    QRgb getHeaderColor() const;
    QRgb getBodyColor() const;

    // The copy the calendar shows while a move is saved: this record at the new start
    // with its extras back to back after it, all given to the new staff member. The
    // record itself when it has no appointment id; none when its own dates cannot be
    // read.
    std::optional<AppointmentModel> cloneForMoving(const QDateTime& newStart,
                                                   const std::optional<QString>& staffName,
                                                   const std::optional<QString>& staffId) const;

    // Request bodies. Starts are shop-zone date-times; "date" goes out in UTC.
    static QJsonObject toJsonCreate(const std::optional<QString>& customerId,
                                    const QDateTime& start, const std::optional<QString>& note,
                                    const QList<ServiceModel>& services);
    QJsonObject toJsonUpdateApt(const std::optional<QString>& customerId, const QDateTime& start,
                                const QStringList& deletedItemIds,
                                const std::optional<QString>& note,
                                const QList<ServiceModel>& services) const;
    static QJsonObject toJsonCreateBlockTime(const QDateTime& start,
                                             const std::optional<QString>& note,
                                             const std::optional<QString>& staffId,
                                             int durationMinutes);
    QJsonObject toJsonRescheduleSingleItem(const std::optional<QString>& customerId, bool notify,
                                           const QDateTime& newStart,
                                           const std::optional<QString>& staffId,
                                           const std::optional<QString>& appointmentId,
                                           const std::optional<QString>& itemId) const;
    QJsonObject toJsonRescheduleWrappedGroup(const std::optional<QString>& customerId, bool notify,
                                             const QDateTime& newStart,
                                             const std::optional<QString>& staffId,
                                             const std::optional<QString>& appointmentId,
                                             const QList<AppointmentModel>& items) const;

    // Compares every member but `providerName`, `isLite` and the caches.
    friend bool operator==(const AppointmentModel& a, const AppointmentModel& b);

private:
    struct Caches;
    // Own minutes between the two dates; none when either cannot be read.
    std::optional<int> ownMinutes() const;
    // Remembered parses and duration, keyed by the content they came from, so a plain
    // copy may share them: every lookup checks its key before it answers.
    mutable std::shared_ptr<Caches> m_caches;
    Caches& caches() const;
};
size_t qHash(const AppointmentModel& r, size_t seed = 0);
