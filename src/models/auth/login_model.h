#pragma once

#include "models/base/field_table.h"

// The sign-in answer: the session tokens, the user's id and roles ("Staff", "ReadOnly").
#define LOGIN_MODEL_FIELDS(F)                   \
    F(Text, accessToken, "accessToken", Null)   \
    F(Text, refreshToken, "refreshToken", Null) \
    F(Text, userId, "userId", Null)             \
    F(TextList, roles, "roles", Null)

struct LoginModel {
    LOGIN_MODEL_FIELDS(PLUMEO_FIELD_MEMBER)

    static LoginModel fromJson(const QJsonObject& json);
    // All four keys, unset values as null.
    QJsonObject toJson() const;

    friend bool operator==(const LoginModel&, const LoginModel&) = default;
};
size_t qHash(const LoginModel& r, size_t seed = 0);
