#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The owner sign-up's state, shared by its three screens.
struct SignUpState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isEnableBtn MEMBER isEnableBtn)
    Q_PROPERTY(bool isEnableNextBtn MEMBER isEnableNextBtn)
    Q_PROPERTY(bool isPasswordError MEMBER isPasswordError)
    Q_PROPERTY(QString industry MEMBER industry)
    Q_PROPERTY(bool isTryToLogin MEMBER isTryToLogin)
public:
    // The sign-up with its code request, or a resend, is running.
    bool isLoading = false;
    // "Sign up" on "Create your login" may be tapped.
    bool isEnableBtn = false;
    // "Next" on "Create an account" may be tapped.
    bool isEnableNextBtn = false;
    // The last "Sign up" failed a password rule.
    bool isPasswordError = false;
    QString industry = QStringLiteral("Nail Salon");
    // The server said the phone number is already registered.
    bool isTryToLogin = false;

    template <typename F>
    SignUpState copyWith(F&& change) const {
        SignUpState next = *this;
        change(next);
        return next;
    }

    friend bool operator==(const SignUpState&, const SignUpState&) = default;
};
