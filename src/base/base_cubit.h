#pragma once

#include <QObject>

// The base of every state holder: its open/closed life. A closed holder emits no more
// states and abandons what it still waits for.
class BaseCubit : public QObject {
    Q_OBJECT
public:
    ~BaseCubit() override;

    bool isClosed() const { return m_closed; }
    // Closes the holder once; later calls do nothing.
    void close();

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
