#pragma once

#include <QMetaType>
#include <QString>

// What the sign-in screen starts with: the phone text and the password (the sign-up
// passes them when the phone number already has an account).
struct LoginScreenArgument {
    QString phone;
    QString password;
};

Q_DECLARE_METATYPE(LoginScreenArgument)
