#pragma once

#include <QObject>

#include "core/base/safe_data_call.h"

// The base of every state holder: its open/closed life. A closed holder emits no more
// states and abandons what it still waits for.
class BaseCubit : public QObject {
    Q_OBJECT
public:
    ~BaseCubit() override;

    bool isClosed() const { return m_closed; }
    // Closes the holder once; later calls do nothing.
    void close();

    // Runs one REST call safely: onSuccess gets the data of a successful envelope;
    // failures reach `options.error`, the logs and the OK dialog. Never fails. An answer
    // that arrives after the holder closed (or was destroyed) reaches nothing.
    template <typename T>
    QCoro::Task<> safeDataCall(QCoro::Task<BaseResponse<T>> call,
                               std::type_identity_t<std::function<void(T)>> onSuccess,
                               SafeCallOptions options = {}) {
        QPointer<BaseCubit> self(this);
        return safe_call::run<T>(
            QPointer<QObject>(this), [self] { return self && !self->isClosed(); }, std::move(call),
            std::move(onSuccess), std::move(options));
    }

Q_SIGNALS:
    void stateChanged();
    void closed();

protected:
    explicit BaseCubit(QObject* parent = nullptr);
    // Runs once when the holder closes: cancel subscriptions, timers, requests.
    virtual void onClose() {}

private:
    bool m_closed = false;
};
