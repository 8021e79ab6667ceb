#pragma once

#include "models/base/field_table.h"

// The sign-up request of a new owner, and its echo in the answer.
#define SIGN_UP_DTO_FIELDS(F)                       \
    F(Text, email, "email", Null)                   \
    F(Text, phoneCode, "phoneCode", Null)           \
    F(Text, phoneNumber, "phoneNumber", Null)       \
    F(Text, name, "name", Null)                     \
    F(Text, password, "password", Null)             \
    F(Text, registerSource, "registerSource", Null) \
    F(Text, type, "type", Null)                     \
    F(Text, userId, "userId", Null)

struct SignUpDTO {
    SIGN_UP_DTO_FIELDS(PLUMEO_FIELD_MEMBER)

    static SignUpDTO fromJson(const QJsonObject& json);
    // All eight keys, unset values as null.
    QJsonObject toJson() const;

    friend bool operator==(const SignUpDTO&, const SignUpDTO&) = default;
};
size_t qHash(const SignUpDTO& r, size_t seed = 0);
