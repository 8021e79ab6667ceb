/*
 * Writes the confirmation request as JSON, passing empty texts through unchanged.
 */
#include "models/auth/confirm_otp.h"

QJsonObject ConfirmOTP::toJson() const {
    return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("username"), username}};
}
