#pragma once

#include <QJsonObject>
#include <QString>

// The sign-up code confirmation: the typed code and the user name (phone code and digits).
struct ConfirmOTP {
    QString code;
    QString username;

    // {"code", "username"}, both always written.
    QJsonObject toJson() const;

    friend bool operator==(const ConfirmOTP&, const ConfirmOTP&) = default;
};
