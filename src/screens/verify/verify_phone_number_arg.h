#pragma once

#include <QMetaType>
#include <QString>
#include <functional>
#include <optional>

// The argument of the phone verification opened by sign-in: the user name typed there and
// the step run after a confirmed code (sign-in again).
struct VerifyPhoneNumberArg {
    std::optional<QString> username;
    std::function<void()> onConfirmed;
};

Q_DECLARE_METATYPE(VerifyPhoneNumberArg)
