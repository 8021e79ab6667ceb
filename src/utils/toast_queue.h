/*
 * Offers QML the current toast through read-only properties that share one change signal. A new
 * toast joins the waiting line, and showNext() moves the line's head into the current toast and
 * starts the timer. The timeout runs expire(), which calls showNext() again until the line is
 * empty.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>

#include "utils/dialog_host.h"

// The snack-bar queue: one toast at a time, each for its own duration; a new toast
// waits until the one showing has gone.
class ToastQueue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the dialog host")
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QColor color READ color NOTIFY currentChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY currentChanged)
    Q_PROPERTY(int pending READ pending NOTIFY currentChanged)
public:
    explicit ToastQueue(QObject* parent = nullptr);

    void enqueue(ToastKind kind, const QString& text, std::chrono::milliseconds duration);

    bool showing() const { return m_showing; }
    QString text() const { return m_current.text; }
    QColor color() const;
    ToastKind kind() const { return m_current.kind; }
    int durationMs() const { return static_cast<int>(m_current.duration.count()); }
    // Leaves out the toast showing: three toasts added at once to an idle queue give 2.
    int pending() const { return static_cast<int>(m_waiting.size()); }

Q_SIGNALS:
    void currentChanged();

private:
    struct Toast {
        ToastKind kind = ToastKind::Plain;
        QString text;
        std::chrono::milliseconds duration{0};
    };

    void showNext();
    void expire();

    std::deque<Toast> m_waiting;
    // Keeps its values after expiry, so text and color do not change while a view hides the toast.
    Toast m_current;
    bool m_showing = false;
    QTimer m_timer;
};
