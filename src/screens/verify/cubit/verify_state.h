#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The phone verification's busy flag: a code request or a resend is running.
struct VerifyState {
    Q_GADGET
    Q_PROPERTY(bool busy MEMBER busy)
public:
    bool busy = false;
};
