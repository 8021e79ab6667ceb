#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What the code-entry view asks of its owner: what to do with six entered characters, and
// how to send a new code (true when one was sent).
class OtpCodeSource {
public:
    virtual ~OtpCodeSource() = default;
    virtual QCoro::Task<> onCodeEntered(QString code) = 0;
    virtual QCoro::Task<bool> onResendCode() = 0;
};
