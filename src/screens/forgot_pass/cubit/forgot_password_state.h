#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The password reset's step (0 user name, 1 code, 2 new password), busy flag and result.
// Value-compared: an equal state is not emitted again.
struct ForgotPasswordState {
    Q_GADGET
    Q_PROPERTY(int pageIndex MEMBER pageIndex)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isSuccess MEMBER isSuccess)
public:
    int pageIndex = 0;
    bool isLoading = false;
    bool isSuccess = false;

    template <typename F>
    ForgotPasswordState copyWith(F&& change) const {
        ForgotPasswordState next = *this;
        change(next);
        return next;
    }
    friend bool operator==(const ForgotPasswordState&, const ForgotPasswordState&) = default;
};
