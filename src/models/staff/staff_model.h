#pragma once

#include <QDateTime>

#include "models/base/field_table.h"
#include "models/staff/meta_data_dto.h"
#include "models/working_hour/working_hours_model.h"

struct AppointmentModel;
struct ServiceModel;

// A staff member (provider) of the chosen shop.
#define STAFF_MODEL_FIELDS(F)                                            \
    F(Text, firstName, "firstName", Null)                                \
    F(Text, lastName, "lastName", Null)                                  \
    F(Text, id, "id", Null)                                              \
    F(Text, userId, "userId", Null)                                      \
    F(Text, email, "email", Null)                                        \
    F(Text, phoneCode, "phoneCode", Null)                                \
    F(Text, phoneNumber, "phoneNumber", Null)                            \
    F(Text, avatar, "avatar", Null)                                      \
    F(Text, fullName, "fullName", Null)                                  \
    F(Text, phone, "phone", Null)                                        \
    F(RecordList<AppointmentModel>, appointments, "appointments", Null)  \
    F(RecordList<WorkingHoursModel>, workingHours, "workingHours", Null) \
    F(RecordList<ServiceModel>, products, "products", Null)              \
    F(Record<MetaDataDTO>, metadata, "metadata", Null)                   \
    F(Bool, available, "available", Null)                                \
    F(Text, status, "status", Null)

struct StaffModel {
    STAFF_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    PLUMEO_OUT_OF_LINE_VALUE(StaffModel)

    static StaffModel fromJson(const QJsonObject& json);
    // All 16 keys, unset values as null; services in their wire form.
    QJsonObject toJson() const;
    // The same, with services written whole (ids kept), for what the application
    // stores on the device.
    QJsonObject toLocalJson() const;
    // The status is kept unless the edit sets it.
    PLUMEO_COPY_WITH(StaffModel)

    // The id the scheduling and permission services expect: `userId` when it is
    // non-empty and either `id` is non-empty or the session's role is "Staff"; else `id`.
    std::optional<QString> staffId() const;
    // `fullName` when non-empty, else the present first and last names joined by a blank.
    QString getFullName() const;
    // `email` when non-empty, else the metadata's e-mail.
    std::optional<QString> getEmail() const;
    // The member's appointments whose start falls on the given date in the shop's zone.
    QList<AppointmentModel> getAptListOnDate(const QDateTime& date) const;

    // The pseudo member of the n-th "Anyone" lane.
    static StaffModel genAnyone(int n);
    static QString genAnyoneId(int n);

    friend bool operator==(const StaffModel& a, const StaffModel& b);
};
size_t qHash(const StaffModel& r, size_t seed = 0);
