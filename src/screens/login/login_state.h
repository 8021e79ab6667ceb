#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The sign-in screen's state. Not value-compared: every emission is a new state.
struct LoginState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isShowPass MEMBER isShowPass)
    Q_PROPERTY(bool isChekinMode MEMBER isChekinMode)
public:
    bool isLoading = false;
    bool isShowPass = false;
    bool isChekinMode = false;

    template <typename F>
    LoginState copyWith(F&& change) const {
        LoginState next = *this;
        change(next);
        return next;
    }
};
