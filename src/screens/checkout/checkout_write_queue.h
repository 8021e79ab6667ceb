#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>

// Runs one checkout's writes one after another, in the order they were asked for, so
// that an answer can never overtake a later write (a part update landing after the close).
class CheckoutWriteQueue : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isBusy() const { return m_busy; }

    // Waits for the writes queued before, then runs `write`.
    template <typename T>
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> write) {
        const quint64 ticket = m_nextTicket++;
        while (m_busy || ticket != m_serving) {
            co_await qCoro(this, &CheckoutWriteQueue::released);
        }
        m_busy = true;
        // The queue may go while a write is in flight (the checkout closed): the write's
        // end then releases nothing.
        struct Release {
            QPointer<CheckoutWriteQueue> queue;
            ~Release() {
                if (queue) {
                    queue->release();
                }
            }
        } release{this};
        auto task = write();
        co_return co_await std::move(task);
    }

Q_SIGNALS:
    void released();

private:
    void release() {
        m_busy = false;
        ++m_serving;
        Q_EMIT released();
    }

    bool m_busy = false;
    quint64 m_nextTicket = 0;
    quint64 m_serving = 0;
};
