#pragma once

#include "models/base/field_table.h"
#include "models/customer/customer_metadata.h"

// A customer of the identity service (also what the customer list returns). Read only:
// the bodies that create and update customers are built by their callers.
#define CUSTOMER_MODEL_FIELDS(F)                              \
    F(Text, customerName, "customerName", Null)               \
    F(Text, email, "email", Null)                             \
    F(Text, firstName, "firstName", Null)                     \
    F(Text, lastName, "lastName", Null)                       \
    F(Text, fullName, "fullName", Null)                       \
    F(Text, phone, "phone", Null)                             \
    F(Text, phoneCode, "phoneCode", Null)                     \
    F(Text, phoneNumber, "phoneNumber", Null)                 \
    F(Text, visit, "visit", Null)                             \
    F(Text, birthday, "birthday", Null)                       \
    F(Int, points, "points", Null)                            \
    F(Text, userId, "userId", Null)                           \
    F(Text, avatar, "avatar", Null)                           \
    F(Bool, emailVerified, "emailVerified", Null)             \
    F(Bool, phoneVerified, "phoneVerified", Null)             \
    F(Bool, isAllowToReceiveSMS, "isAllowToReceiveSMS", Null) \
    F(Record<CustomerMetadata>, metadata, "metadata", Null)

struct CustomerModel {
    // Not read from JSON: the customer's id is `userId`.
    std::optional<QString> id;
    CUSTOMER_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static CustomerModel fromJson(const QJsonObject& json);
    PLUMEO_COPY_WITH(CustomerModel)

    // "+" followed by the phone code and the national number (absent parts empty).
    QString phoneValue() const;

    // Every member but `isAllowToReceiveSMS`.
    friend bool operator==(const CustomerModel& a, const CustomerModel& b);
};
size_t qHash(const CustomerModel& r, size_t seed = 0);
